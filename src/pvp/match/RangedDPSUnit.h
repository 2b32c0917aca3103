#pragma once

#include <vector>

#include "pvp/skills/RangedSkillComponent.h"
#include "units/npc/archetypes/NpcUnit.h"

namespace Corvane::Multiplayer {

// A unit of the mode that fights with one ranged shot, hitting the first enemy it meets. Made by the
// scene pool, it adds its shot as it wakes and sets its components up; its bake pools a copy of
// itself, its death effect, its health bar and its sounds.
class RangedDPSUnit final : public Gameplay::Unit::Npc::NpcUnit {
public:
    RangedSkillComponent RangedAttack;

protected:
    void AddSkills(std::vector<Gameplay::Unit::IEntityComponent*>& skills) override { skills.push_back(&RangedAttack); }
};

}  // namespace Corvane::Multiplayer
