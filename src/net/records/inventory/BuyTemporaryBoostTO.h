/*
 * Carries a boost purchase for one boss, giving both the boost's id and its type.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/config/BoostType.h"

namespace TO::Potions {

// Buys a timed boost for the current boss ("buy_boost").
struct BuyTemporaryBoostTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t BoostId = 0;
    // The braces value-initialise the member, so a fresh record does not hold an indeterminate
    // type. BossId and BoostId are both integers and easy to exchange unnoticed.
    POCO::Boss::BoostType BoostType{};

    static constexpr auto WireKeys = Wire::Keys<BuyTemporaryBoostTO>(
        Wire::Key<0>(&BuyTemporaryBoostTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyTemporaryBoostTO::BossId, "BossId"),
        Wire::Key<2>(&BuyTemporaryBoostTO::BoostId, "BoostId"),
        Wire::Key<3>(&BuyTemporaryBoostTO::BoostType, "BoostType"));
};

using BuyTemporaryBoostTOFormatter = Wire::Formatter<BuyTemporaryBoostTO>;

}  // namespace TO::Potions
