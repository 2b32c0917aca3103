#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedSeekerMultipleAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/PlaceBombAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A volley-shooting seeker unit with a self buff that lays bombs: its seeker attacks, the volley, the buff, then the bomb.
class RangedSeekerMultipleSelfBuffPlaceBombUnit final : public RangedSeekerUnit {
public:
    RangedSeekerMultipleAttackComponent Multiple;
    SelfBuffAttackComponent Buff;
    PlaceBombAttackComponent Bomb;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Multiple);
        skills.push_back(&Buff);
        skills.push_back(&Bomb);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
