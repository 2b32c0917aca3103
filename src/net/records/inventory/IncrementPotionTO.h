/*
 * Carries a player id, a potion id and the amount to add under keys 0 to 2; it has no envelope
 * base, and AddInventoryRequestRecordRows adds its row.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Potions {

// Adds potions; no sender.
struct IncrementPotionTO {
    Wire::Text PlayerId;
    std::int32_t PotionId = 0;
    std::int32_t QuantityToAdd = 0;

    static constexpr auto WireKeys = Wire::Keys<IncrementPotionTO>(
        Wire::Key<0>(&IncrementPotionTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&IncrementPotionTO::PotionId, "PotionId"),
        Wire::Key<2>(&IncrementPotionTO::QuantityToAdd, "QuantityToAdd"));
};

using IncrementPotionTOFormatter = Wire::Formatter<IncrementPotionTO>;

}  // namespace TO::Potions
