#pragma once

#include <cstdint>
#include <string>

#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// Sets a status bit (Feared, Silenced, Disabled, ...) for a while, stops the unit and plays an animation.
struct StatusEffect {
    std::uint32_t StatusToApply = 0u;
    float Chance = 1.0f;
    float Duration = 0.0f;
    std::string StatsEffectAnimationName{};
    // Shown on the unit while the status lasts; a renewal keeps the one showing.
    ReparentedGFX Gfx{};
};

}  // namespace Corvane::Gameplay::Unit
