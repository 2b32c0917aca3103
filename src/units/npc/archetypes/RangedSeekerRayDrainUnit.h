#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedRayDrainAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that drains its enemies with a ray: its seeker attacks, then the drain.
class RangedSeekerRayDrainUnit final : public RangedSeekerUnit {
public:
    RangedRayDrainAttackComponent Drain;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Drain);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
