#pragma once

#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// An instant-ray unit that buffs itself when its health runs low: its rays, then the buff.
class RangedInstantRaySelfBuffUnit final : public RangedInstantRayUnit {
public:
    SelfBuffAttackComponent Buff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedInstantRayUnit::AddSkills(skills);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
