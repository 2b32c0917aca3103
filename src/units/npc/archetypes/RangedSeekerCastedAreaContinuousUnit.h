#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedCastedAreaContinuousAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that also leaves warmed-up damaging areas: its seeker attacks, then the area.
class RangedSeekerCastedAreaContinuousUnit final : public RangedSeekerUnit {
public:
    RangedCastedAreaContinuousAttackComponent CastedArea;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&CastedArea);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
