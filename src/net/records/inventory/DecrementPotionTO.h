/*
 * Carries a reduction of one potion's stock in a keyed record.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Potions {

// Takes potions away; no sender.
struct DecrementPotionTO {
    Wire::Text PlayerId;
    std::int32_t PotionId = 0;
    // An amount to subtract, not a new total: with 5 potions held, 3 asks for 2 to be left.
    std::int32_t QuantityToDecrement = 0;

    static constexpr auto WireKeys = Wire::Keys<DecrementPotionTO>(
        Wire::Key<0>(&DecrementPotionTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&DecrementPotionTO::PotionId, "PotionId"),
        Wire::Key<2>(&DecrementPotionTO::QuantityToDecrement, "QuantityToDecrement"));
};

using DecrementPotionTOFormatter = Wire::Formatter<DecrementPotionTO>;

}  // namespace TO::Potions
