#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// Which value a power-up raises.
enum class PowerUpType : std::int32_t {
    Health = 0,
    AttackPower = 1,
    Loot = 2,
    Xp = 3,
};

using PowerUpTypeFormatter = Wire::Formatter<PowerUpType>;

}  // namespace POCO
