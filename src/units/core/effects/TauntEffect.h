#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// Forces a unit to attack its taunter (status Taunted) for a while.
struct TauntEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    ReparentedGFX Gfx{};
};

}  // namespace Corvane::Gameplay::Unit
