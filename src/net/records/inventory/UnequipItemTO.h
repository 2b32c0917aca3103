/*
 * Names a player, a boss and the piece to take off, under keys 0 to 2. The record looks the same
 * for both commands.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Equipment {

// Takes a piece off a boss ("unequip_item", "unequip_item_skin").
struct UnequipItemTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Null until set; shared with its other holders, not copied.
    std::shared_ptr<POCO::Item> Item;

    static constexpr auto WireKeys = Wire::Keys<UnequipItemTO>(
        Wire::Key<0>(&UnequipItemTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UnequipItemTO::BossId, "BossId"),
        Wire::Key<2>(&UnequipItemTO::Item, "Item"));
};

using UnequipItemTOFormatter = Wire::Formatter<UnequipItemTO>;

}  // namespace TO::Equipment
