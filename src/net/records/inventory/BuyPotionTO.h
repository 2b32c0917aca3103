/*
 * Carries a potion purchase: which potion, how many, and the price in either currency.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Potions {

// Buys potions ("buy_potion"); the price the client charges itself names the currency paid.
struct BuyPotionTO {
    Wire::Text PlayerId;
    std::int32_t PotionId = 0;
    std::int32_t PotionQuantityToIncrement = 0;
    // The two amounts have the same type and adjoining keys, 3 and 4, so exchanging them would
    // compile and charge the other currency. The one not used stays at 0.
    std::int32_t HardCurrencyToDecrement = 0;
    std::int32_t SoftCurrencyToDecrement = 0;
    // A float, so a difference of five and a half hours can be held as 5.5.
    float ServerClientHourTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<BuyPotionTO>(
        Wire::Key<0>(&BuyPotionTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyPotionTO::PotionId, "PotionId"),
        Wire::Key<2>(&BuyPotionTO::PotionQuantityToIncrement, "PotionQuantityToIncrement"),
        Wire::Key<3>(&BuyPotionTO::HardCurrencyToDecrement, "HardCurrencyToDecrement"),
        Wire::Key<4>(&BuyPotionTO::SoftCurrencyToDecrement, "SoftCurrencyToDecrement"),
        Wire::Key<5>(&BuyPotionTO::ServerClientHourTimeDiff, "ServerClientHourTimeDiff"));
};

using BuyPotionTOFormatter = Wire::Formatter<BuyPotionTO>;

}  // namespace TO::Potions
