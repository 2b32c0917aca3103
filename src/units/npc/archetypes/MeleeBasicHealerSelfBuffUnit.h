#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee healer that buffs itself when its health runs low: its melee attacks, the heal, then the buff.
class MeleeBasicHealerSelfBuffUnit final : public MeleeBasicUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
