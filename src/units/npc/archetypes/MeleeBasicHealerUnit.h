#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee unit that also heals its wounded allies with a ray: its melee attacks, then the heal.
class MeleeBasicHealerUnit final : public MeleeBasicUnit {
public:
    RangedRayHealComponent Heal;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Heal);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
