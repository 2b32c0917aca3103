#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Boss {

// The two timed boosts of a boss; the numbers are bits (XP bit 0, LOOT bit 1).
enum class BoostType : std::int32_t {
    XP = 1,
    LOOT = 2,
};

using BoostTypeFormatter = Wire::Formatter<BoostType>;

}  // namespace POCO::Boss
