#pragma once

#include <vector>

#include "pvp/skills/RangedSkillComponent.h"
#include "units/npc/archetypes/NpcUnit.h"

namespace Corvane::Multiplayer {

// A unit of the mode that fights with one ranged shot, hitting the first enemy it meets. Made by the
// scene pool, it adds its shot as it wakes and sets its components up; its bake pools a copy of
// itself, its death effect, its health bar and its sounds, and its shot's projectiles and cast visual,
// without which the shot would find no pool to launch from.
class RangedDPSUnit final : public Gameplay::Unit::Npc::NpcUnit {
public:
    RangedSkillComponent RangedAttack;

    void Bake() override;
    // What a ranged unit's bake adds to the archetype's: its sound groups and its shot's own bake.
    static void BakeSoundsAndShot(Gameplay::Unit::Npc::NpcUnit& unit, RangedSkillComponent& shot);

protected:
    void AddSkills(std::vector<Gameplay::Unit::IEntityComponent*>& skills) override { skills.push_back(&RangedAttack); }
};

}  // namespace Corvane::Multiplayer
