#pragma once

#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// Multiplies every hit a unit takes (above 1 it takes more) for a while, shown by its visual at one of
// the unit's reference points.
struct DefenseDebuffEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    float Multiplier = 1.0f;
    ReparentedGFX Gfx{};

    DefenseDebuffEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
