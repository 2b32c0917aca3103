#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Encounters {

// The colour of a Genius ring.
enum class GeniusRingType : std::int32_t { BLUE = 0, RED = 1, GREEN = 2, PURPLE = 3 };

}  // namespace Corvane::Gameplay::Unit::Encounters
