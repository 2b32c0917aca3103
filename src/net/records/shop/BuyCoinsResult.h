/*
 * Carries the outcome of a coin purchase, with the amount bought at key 0 and the price at key 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Multiplayer {

// The answer to buying soul stones with rubies.
struct BuyCoinsResult : Misc::ReturnPackage {
    std::int32_t CoinsBought = 0;
    std::int32_t RubiesPrice = 0;

    // The key list names the record's own two members and none of ReturnPackage's.
    static constexpr auto WireKeys = Wire::Keys<BuyCoinsResult>(
        Wire::Key<0>(&BuyCoinsResult::CoinsBought, "CoinsBought"),
        Wire::Key<1>(&BuyCoinsResult::RubiesPrice, "RubiesPrice"));
};

using BuyCoinsResultFormatter = Wire::Formatter<BuyCoinsResult>;

}  // namespace POCO::Multiplayer
