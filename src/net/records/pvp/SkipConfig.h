#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// The soul-stone price of skipping a quick-play opponent. Configuration only.
struct SkipConfig {
    std::int32_t BasePrice = 0;
    std::int32_t PriceIncrement = 0;

    static constexpr auto WireKeys = Wire::Keys<SkipConfig>(
        Wire::Key<0>(&SkipConfig::BasePrice, "BasePrice"),
        Wire::Key<1>(&SkipConfig::PriceIncrement, "PriceIncrement"));
};

}  // namespace POCO::Multiplayer
