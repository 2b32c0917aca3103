#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedExplosiveAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that also throws explosives: its seeker attacks, then the explosive.
class RangedSeekerExplosiveUnit final : public RangedSeekerUnit {
public:
    RangedExplosiveAttackComponent Explosive;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Explosive);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
