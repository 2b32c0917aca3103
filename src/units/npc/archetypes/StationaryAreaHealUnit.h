#pragma once

#include "units/npc/archetypes/StationaryNpcUnit.h"
#include "units/npc/skills/StationaryAreaHealComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A healing totem: its one area heal.
class StationaryAreaHealUnit final : public StationaryNpcUnit {
public:
    StationaryAreaHealComponent Healing;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override { skills.push_back(&Healing); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
