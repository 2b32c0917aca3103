#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedSeekerMultipleAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A volley-shooting seeker unit that buffs itself when hurt: its seeker attacks, the volley, then the buff.
class RangedSeekerMultipleSelfBuffUnit final : public RangedSeekerUnit {
public:
    RangedSeekerMultipleAttackComponent Multiple;
    SelfBuffAttackComponent Buff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Multiple);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
