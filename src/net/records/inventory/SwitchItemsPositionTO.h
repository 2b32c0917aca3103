/*
 * Names a player and the two pieces that change places, under keys 0 to 2.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Swaps two inventory pieces; no sender.
struct SwitchItemsPositionTO {
    Wire::Text PlayerId;
    std::shared_ptr<POCO::Item> Item;
    // Null until set, like Item. Key 2 holds a piece here, but an integer position in
    // SwitchItemPositionTO.
    std::shared_ptr<POCO::Item> OtherItem;

    static constexpr auto WireKeys = Wire::Keys<SwitchItemsPositionTO>(
        Wire::Key<0>(&SwitchItemsPositionTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SwitchItemsPositionTO::Item, "Item"),
        Wire::Key<2>(&SwitchItemsPositionTO::OtherItem, "OtherItem"));
};

using SwitchItemsPositionTOFormatter = Wire::Formatter<SwitchItemsPositionTO>;

}  // namespace TO::Inventory
