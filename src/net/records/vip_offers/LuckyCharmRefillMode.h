#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::VIP {

// How a lucky-charm refill is paid.
enum class LuckyCharmRefillMode : std::int32_t {
    HardCurrency = 0,
    Ad = 1,
};

using LuckyCharmRefillModeFormatter = Wire::Formatter<LuckyCharmRefillMode>;

}  // namespace POCO::VIP
