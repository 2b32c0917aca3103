#pragma once

#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// Turns a unit into a fleeing creature (status Feared, its model replaced where the unit can show
// another model) for a while.
struct HexEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    ReparentedGFX Gfx{};

    HexEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
