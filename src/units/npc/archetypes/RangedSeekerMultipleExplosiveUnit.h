#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedSeekerMultipleAttackComponent.h"
#include "units/npc/skills/RangedExplosiveAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A volley-shooting seeker unit that also throws explosives: its seeker attacks, the volley, then the explosive.
class RangedSeekerMultipleExplosiveUnit final : public RangedSeekerUnit {
public:
    RangedSeekerMultipleAttackComponent Multiple;
    RangedExplosiveAttackComponent Explosive;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Multiple);
        skills.push_back(&Explosive);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
