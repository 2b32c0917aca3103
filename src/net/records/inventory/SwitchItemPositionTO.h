/*
 * Names a player, one piece and the position it is to move to, under keys 0 to 2.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Moves a piece to an inventory position; no sender.
struct SwitchItemPositionTO {
    Wire::Text PlayerId;
    std::shared_ptr<POCO::Item> Item;
    // Starts at 0, so a record where it was never set looks the same as one asking for position 0.
    std::int32_t Position = 0;

    static constexpr auto WireKeys = Wire::Keys<SwitchItemPositionTO>(
        Wire::Key<0>(&SwitchItemPositionTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SwitchItemPositionTO::Item, "Item"),
        Wire::Key<2>(&SwitchItemPositionTO::Position, "Position"));
};

using SwitchItemPositionTOFormatter = Wire::Formatter<SwitchItemPositionTO>;

}  // namespace TO::Inventory
