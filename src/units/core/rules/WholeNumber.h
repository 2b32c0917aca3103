#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Corvane::Gameplay::Unit {

// The unit rules' conversion of a computed value to a whole number: toward zero, saturating at the
// int range, 0 for NaN (never undefined behaviour).
inline std::int32_t TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace Corvane::Gameplay::Unit
