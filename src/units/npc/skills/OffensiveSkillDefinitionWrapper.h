#pragma once

#include "units/core/combat/DamageOptions.h"

namespace Corvane::Gameplay::Unit::Npc {

// The reach and the hit of an attack: the range the position chooser keeps to the target (and the
// least distance), the damage per hit, the radius of the hit area and the rest of every hit's options
// (the skill writes Damage and DamageSource before each hit and leaves the others as authored).
struct OffensiveSkillDefinitionWrapper {
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    float Damage = 0.0f;
    float Radius = 0.0f;
    DamageOptions Options;
};

}  // namespace Corvane::Gameplay::Unit::Npc
