#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that buffs itself when its health runs low: its seeker attacks, then the buff.
class RangedSeekerSelfBuffUnit final : public RangedSeekerUnit {
public:
    SelfBuffAttackComponent Buff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
