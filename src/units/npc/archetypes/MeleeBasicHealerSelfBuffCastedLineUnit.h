#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A self-buffing melee healer with the warmed-up line shot: its melee attacks, the heal, the buff,
// then the line.
class MeleeBasicHealerSelfBuffCastedLineUnit final : public MeleeBasicUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;
    RangedCastedLineAttackComponent CastedLine;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
        skills.push_back(&CastedLine);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
