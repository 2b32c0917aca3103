#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedCastedAreaContinuousAttackComponent.h"
#include "units/npc/skills/RangedRayDrainAttackComponent.h"
#include "units/npc/skills/SummonEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A draining, summoning seeker unit with the warmed-up area: its seeker attacks, the drain, the
// summon, then the area.
class RangedSeekerRayDrainSummonCastedAreaContinuousUnit final : public RangedSeekerUnit {
public:
    RangedRayDrainAttackComponent Drain;
    SummonEntityComponent Summon;
    RangedCastedAreaContinuousAttackComponent CastedArea;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Drain);
        skills.push_back(&Summon);
        skills.push_back(&CastedArea);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
