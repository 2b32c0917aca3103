#pragma once

#include "units/npc/skills/SkillRayGFXCast.h"

namespace Corvane::Gameplay::Unit::Npc {

// The heal of a ray heal: its ray, the range the healer keeps to its ally and the health restored per heal.
struct HealingRaySkillDefinitionWrapper {
    SkillRayGFXCast Gfx;
    float Range = 0.0f;
    float MinimumRange = 0.0f;
    float Amount = 0.0f;

    void Release() { Gfx.Gfx.Reset(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
