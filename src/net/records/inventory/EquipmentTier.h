#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// Equipment tiers: tier n (1 to 6) travels as n + 1; Last names the same value as Six.
enum class EquipmentTier : std::int32_t {
    None = 0,
    AnyTier = 1,
    One = 2,
    Two = 3,
    Three = 4,
    Four = 5,
    Five = 6,
    Six = 7,
    Last = 7,
};

using EquipmentTierFormatter = Wire::Formatter<EquipmentTier>;

}  // namespace POCO
