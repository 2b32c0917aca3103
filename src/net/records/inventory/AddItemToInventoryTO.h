/*
 * Pairs a player id with a whole Item in a keyed record.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Adds a piece to the inventory; no sender.
struct AddItemToInventoryTO {
    Wire::Text PlayerId;
    // Null until assigned. The type is written POCO::Item, which keeps it apart from the member of
    // the same name.
    std::shared_ptr<POCO::Item> Item;

    static constexpr auto WireKeys = Wire::Keys<AddItemToInventoryTO>(
        Wire::Key<0>(&AddItemToInventoryTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&AddItemToInventoryTO::Item, "Item"));
};

using AddItemToInventoryTOFormatter = Wire::Formatter<AddItemToInventoryTO>;

}  // namespace TO::Inventory
