#pragma once

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/movement/VehicleSkillComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A vehicle that drives to a distance band from the nearest enemy; its one skill has nothing to bake.
class VehicleUnit final : public NpcUnit {
public:
    VehicleSkillComponent VehicleSkill;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override { skills.push_back(&VehicleSkill); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
