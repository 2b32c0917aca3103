#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// Halves a unit's speed and attack speed (status Slowed) for a while.
struct SlowEffect {
    float Chance = 0.0f;
    float Duration = 0.0f;

    ReparentedGFX Gfx{};
    SlowEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
