#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/PlaceBombAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A bomb-laying seeker unit that buffs itself when its health runs low: its seeker attacks, the buff,
// then the bomb.
class RangedSeekerSelfBuffPlaceBombUnit final : public RangedSeekerUnit {
public:
    SelfBuffAttackComponent Buff;
    PlaceBombAttackComponent Bomb;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Buff);
        skills.push_back(&Bomb);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
