#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// A running shield: the points it still absorbs.
struct ShieldEffectInstance {
    std::int32_t Health = 0;
    float EndTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
