#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedRayDrainAttackComponent.h"
#include "units/npc/skills/SummonEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A draining seeker unit that also summons: its seeker attacks, the drain, then the summon.
class RangedSeekerRayDrainSummonUnit final : public RangedSeekerUnit {
public:
    RangedRayDrainAttackComponent Drain;
    SummonEntityComponent Summon;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Drain);
        skills.push_back(&Summon);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
