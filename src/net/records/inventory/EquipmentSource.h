#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// Where equipment comes from; the named values are single bits.
enum class EquipmentSource : std::int32_t {
    Campaign = 2,
    Guild = 4,
};

using EquipmentSourceFormatter = Wire::Formatter<EquipmentSource>;

}  // namespace POCO
