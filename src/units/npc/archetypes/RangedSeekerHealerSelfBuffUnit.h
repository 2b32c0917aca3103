#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker healer that buffs itself when its health runs low: its seeker attacks, the heal, then the buff.
class RangedSeekerHealerSelfBuffUnit final : public RangedSeekerUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
