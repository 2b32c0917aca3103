#pragma once

#include <vector>

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/RangedSeekerAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A hero or minion that shoots homing projectiles: its seeker attacks, in array order (each with its
// own specific component id). The ranged archetypes that add more skills derive from it.
class RangedSeekerUnit : public NpcUnit {
public:
    std::vector<RangedSeekerAttackComponent> Attacks;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        for (auto& attack : Attacks) skills.push_back(&attack);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
