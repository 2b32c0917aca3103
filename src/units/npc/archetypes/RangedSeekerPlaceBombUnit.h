#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/PlaceBombAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that lays bombs: its seeker attacks, then the bomb.
class RangedSeekerPlaceBombUnit final : public RangedSeekerUnit {
public:
    PlaceBombAttackComponent Bomb;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Bomb);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
