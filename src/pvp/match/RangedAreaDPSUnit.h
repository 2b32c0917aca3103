#pragma once

#include <vector>

#include "pvp/skills/RangedSkillComponent.h"
#include "units/npc/archetypes/NpcUnit.h"

namespace Corvane::Multiplayer {

// RangedDPSUnit's sibling whose one shot hits every enemy where it lands; it bakes as its sibling does.
class RangedAreaDPSUnit final : public Gameplay::Unit::Npc::NpcUnit {
public:
    RangedAreaSkillComponent RangedAreaAttack;

    void Bake() override;

protected:
    void AddSkills(std::vector<Gameplay::Unit::IEntityComponent*>& skills) override { skills.push_back(&RangedAreaAttack); }
};

}  // namespace Corvane::Multiplayer
