#pragma once

#include <cstdint>

namespace Corvane::GUI::Panels {

// How a change of a shown number is animated.
enum class TweenType : std::int32_t { NONE = 0, POP = 1, SHAKE = 2, LERP = 3 };

}  // namespace Corvane::GUI::Panels
