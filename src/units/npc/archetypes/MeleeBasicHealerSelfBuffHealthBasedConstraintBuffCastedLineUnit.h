#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/ConstraintBuffAttackComponent.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// The same with the warmed-up line shot last: its melee attacks, the heal, the buff, the constraint
// buff, then the line.
class MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit final : public MeleeBasicUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;
    ConstraintBuffAttackComponent ConstraintBuff;
    RangedCastedLineAttackComponent CastedLine;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
        skills.push_back(&ConstraintBuff);
        skills.push_back(&CastedLine);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
