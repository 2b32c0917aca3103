#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Multiplayer {

// The mode's shop events.
enum class ShopEventType : std::int32_t {
    SoulStone = 0,
};

using ShopEventTypeFormatter = Wire::Formatter<ShopEventType>;

}  // namespace POCO::Multiplayer
