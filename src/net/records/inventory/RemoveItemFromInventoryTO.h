/*
 * Names a player and the one piece to remove, under keys 0 and 1.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Removes a piece from the inventory; no sender.
struct RemoveItemFromInventoryTO {
    Wire::Text PlayerId;
    // Null until set. The piece is shared, not copied, so a later change to it shows in this
    // record too.
    std::shared_ptr<POCO::Item> Item;

    static constexpr auto WireKeys = Wire::Keys<RemoveItemFromInventoryTO>(
        Wire::Key<0>(&RemoveItemFromInventoryTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RemoveItemFromInventoryTO::Item, "Item"));
};

using RemoveItemFromInventoryTOFormatter = Wire::Formatter<RemoveItemFromInventoryTO>;

}  // namespace TO::Inventory
