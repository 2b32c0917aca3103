#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// The element of an alloy, a mineral fragment or a week; Regular is none.
enum class EquipmentElement : std::int32_t {
    Regular = 0,
    Fire = 1,
    Poison = 2,
    Water = 3,
    Shadow = 4,
};

using EquipmentElementFormatter = Wire::Formatter<EquipmentElement>;

}  // namespace POCO
