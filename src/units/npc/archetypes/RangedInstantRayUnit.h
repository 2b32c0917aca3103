#pragma once

#include <vector>

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/RangedInstantRayAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A unit that strikes with instant rays: its ray attacks, in array order (each with its own specific
// component id). The instant-ray archetypes that add more skills derive from it.
class RangedInstantRayUnit : public NpcUnit {
public:
    std::vector<RangedInstantRayAttackComponent> Attacks;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        for (auto& attack : Attacks) skills.push_back(&attack);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
