/*
 * Asks to buy a soft currency pack by its id, sent along with a time difference.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Currencies {

// A shop purchase.
struct BuySoftCurrencyTO {
    Wire::Text PlayerId;
    std::int32_t SoftCurrencyPackId = 0;
    float ServerClientHourTimeDiff = 0.0f;

    // The time difference has key 2 here but key 4 in BuyBoosterTO, so code that handles raw keys
    // cannot treat the two requests alike.
    static constexpr auto WireKeys = Wire::Keys<BuySoftCurrencyTO>(
        Wire::Key<0>(&BuySoftCurrencyTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuySoftCurrencyTO::SoftCurrencyPackId, "SoftCurrencyPackId"),
        Wire::Key<2>(&BuySoftCurrencyTO::ServerClientHourTimeDiff, "ServerClientHourTimeDiff"));
};

using BuySoftCurrencyTOFormatter = Wire::Formatter<BuySoftCurrencyTO>;

}  // namespace TO::Currencies
