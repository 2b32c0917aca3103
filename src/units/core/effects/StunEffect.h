#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

#include <string>

namespace Corvane::Gameplay::Unit {

// Stops every action of a unit (status Stunned) for a while, with an optional animation.
struct StunEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    std::string StunAnimation{};

    ReparentedGFX Gfx{};
    StunEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
