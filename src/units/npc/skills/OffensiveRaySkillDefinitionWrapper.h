#pragma once

#include "units/core/combat/DamageOptions.h"
#include "units/npc/skills/SkillRayGFXCast.h"

namespace Corvane::Gameplay::Unit::Npc {

// The reach and the hit of a ray attack: its ray, the range the position chooser keeps to the target
// (and the least distance), the damage per hit and the rest of every hit's options.
struct OffensiveRaySkillDefinitionWrapper {
    SkillRayGFXCast Gfx;
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    float Damage = 0.0f;
    DamageOptions Options;

    void Release() { Gfx.Gfx.Reset(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
