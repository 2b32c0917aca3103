#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// Who controls a unit. Numbers without a name travel unchanged.
enum class UnitController : std::int32_t {
    None = 0,
    Player = 1,
    AI = 2,
};

using UnitControllerFormatter = Wire::Formatter<UnitController>;

}  // namespace POCO
