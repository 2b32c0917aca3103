#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedRayHealComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that heals its wounded allies with a ray: its seeker attacks, then the heal.
class RangedSeekerHealerUnit final : public RangedSeekerUnit {
public:
    RangedRayHealComponent Heal;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Heal);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
