#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Gameplay::Unit {

// Sets a status bit (Feared, Silenced, Disabled, ...) for a while, stops the unit and plays an animation.
struct StatusEffect {
    std::uint32_t StatusToApply = 0u;
    float Chance = 1.0f;
    float Duration = 0.0f;
    std::string StatsEffectAnimationName{};
};

}  // namespace Corvane::Gameplay::Unit
