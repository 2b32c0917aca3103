#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/ConstraintBuffAttackComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A self-buffing melee healer that frees itself when hurt: its melee attacks, the heal, the buff,
// then the constraint buff.
class MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit final : public MeleeBasicUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;
    ConstraintBuffAttackComponent ConstraintBuff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
        skills.push_back(&ConstraintBuff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
