#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedCastedAreaContinuousAttackComponent.h"
#include "units/npc/skills/RangedRayDrainAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A draining seeker unit with the warmed-up area: its seeker attacks, the drain, then the area.
class RangedSeekerRayDrainCastedAreaContinuousUnit final : public RangedSeekerUnit {
public:
    RangedRayDrainAttackComponent Drain;
    RangedCastedAreaContinuousAttackComponent CastedArea;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Drain);
        skills.push_back(&CastedArea);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
