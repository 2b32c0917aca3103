/*
 * Asks to buy an amount of coins: Coins is sent as a plain number at key 1, where CoinsPackTO
 * sends a pack id.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// A shop purchase.
struct BuyCoinsTO {
    Wire::Text PlayerId;
    std::int32_t Coins = 0;

    static constexpr auto WireKeys = Wire::Keys<BuyCoinsTO>(
        Wire::Key<0>(&BuyCoinsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyCoinsTO::Coins, "Coins"));
};

using BuyCoinsTOFormatter = Wire::Formatter<BuyCoinsTO>;

}  // namespace TO::Multiplayer
