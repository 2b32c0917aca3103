#pragma once

#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::Npc {

// The settings every attack-like NPC skill shares: where its caster goes to stand, its cooldown, its
// priority while available and whether it is a basic attack (casting one restarts the cooldowns of all
// the unit's basic attacks, each divided by the attack speed).
struct BasicSkillDefinitionWrapper {
    Skills::SkillCastPositionChooserType PositionChooserType = Skills::SkillCastPositionChooserType::MaxRange;
    float Cooldown = 0.0f;
    int DefaultPriority = 0;
    bool IsBasicAttack = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
