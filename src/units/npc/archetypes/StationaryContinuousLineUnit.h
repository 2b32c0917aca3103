#pragma once

#include <vector>

#include "units/npc/archetypes/StationaryNpcUnit.h"
#include "units/npc/skills/RangedStationaryContinuousLineAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A turret: its continuous line attacks, in array order. The attack has one component id, so a
// second one authored on the same turret takes the first one's place in the component table.
class StationaryContinuousLineUnit final : public StationaryNpcUnit {
public:
    std::vector<RangedStationaryContinuousLineAttackComponent> Attacks;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        for (auto& attack : Attacks) skills.push_back(&attack);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
