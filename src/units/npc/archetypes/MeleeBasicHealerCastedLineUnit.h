#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee healer with the warmed-up line shot: its melee attacks, the heal, then the line.
class MeleeBasicHealerCastedLineUnit final : public MeleeBasicUnit {
public:
    RangedRayHealComponent Heal;
    RangedCastedLineAttackComponent CastedLine;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&CastedLine);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
