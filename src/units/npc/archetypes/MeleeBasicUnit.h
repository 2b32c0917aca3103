#pragma once

#include <vector>

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/MeleeBasicAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A hero or minion that only strikes in melee: its melee basic attacks, in array order (each with its
// own specific component id).
class MeleeBasicUnit : public NpcUnit {
public:
    std::vector<MeleeBasicAttackComponent> Attacks;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        for (auto& attack : Attacks) skills.push_back(&attack);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
