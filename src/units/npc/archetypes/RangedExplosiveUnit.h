/*
 * Adds one skill to the shared NPC unit, whose Awake and Bake reach it only through AddSkills.
 */
#pragma once

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/RangedExplosiveAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A unit that only throws explosives.
class RangedExplosiveUnit final : public NpcUnit {
public:
    RangedExplosiveAttackComponent Explosive;

protected:
    // Passes the member's address, so the unit keeps ownership.
    void AddSkills(std::vector<IEntityComponent*>& skills) override { skills.push_back(&Explosive); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
