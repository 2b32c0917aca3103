/*
 * Carries a sale of stored pieces under keys 0 to 3; it is the equipment sale without a boss, so
 * the keys after PlayerId are one lower than there.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Sells inventory pieces ("sell_items_from_inventory").
struct SellItemsFromInventoryTO {
    Wire::Text PlayerId;
    Wire::List<std::shared_ptr<POCO::Item>> Items;
    // Set apart from Items; adding a piece to the list does not raise it.
    std::int32_t TotalValue = 0;
    float ServerClientTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<SellItemsFromInventoryTO>(
        Wire::Key<0>(&SellItemsFromInventoryTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SellItemsFromInventoryTO::Items, "Items"),
        Wire::Key<2>(&SellItemsFromInventoryTO::TotalValue, "TotalValue"),
        Wire::Key<3>(&SellItemsFromInventoryTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using SellItemsFromInventoryTOFormatter = Wire::Formatter<SellItemsFromInventoryTO>;

}  // namespace TO::Inventory
