/*
 * Asks to buy a coins pack by id. Its layout matches BuyCoinsTO, so the record type alone tells a
 * pack id from an amount.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// A shop purchase.
struct CoinsPackTO {
    Wire::Text PlayerId;
    std::int32_t PackId = 0;

    static constexpr auto WireKeys = Wire::Keys<CoinsPackTO>(
        Wire::Key<0>(&CoinsPackTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CoinsPackTO::PackId, "PackId"));
};

using CoinsPackTOFormatter = Wire::Formatter<CoinsPackTO>;

}  // namespace TO::Multiplayer
