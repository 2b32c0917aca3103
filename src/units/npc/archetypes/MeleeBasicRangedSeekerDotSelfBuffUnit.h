#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedSeekerDotAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A self-buffing melee unit that also shoots poison: its melee attacks, the buff, then the DoT seeker.
class MeleeBasicRangedSeekerDotSelfBuffUnit final : public MeleeBasicUnit {
public:
    SelfBuffAttackComponent Buff;
    RangedSeekerDotAttackComponent RangedSeekerDot;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Buff);
        skills.push_back(&RangedSeekerDot);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
