#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedSeekerMultipleAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/RangedExplosiveAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A volley-shooting seeker unit with a self buff and explosives: its seeker attacks, the volley, the buff, then the explosive.
class RangedSeekerMultipleSelfBuffExplosiveUnit final : public RangedSeekerUnit {
public:
    RangedSeekerMultipleAttackComponent Multiple;
    SelfBuffAttackComponent Buff;
    RangedExplosiveAttackComponent Explosive;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Multiple);
        skills.push_back(&Buff);
        skills.push_back(&Explosive);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
