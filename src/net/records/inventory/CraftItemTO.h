/*
 * Carries a crafting request: the piece, its position and the minerals to be used up.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"

namespace TO::Craft {

// Crafts a piece ("craft_item"); the answer is the new Item.
struct CraftItemTO {
    Wire::Text PlayerId;
    std::shared_ptr<POCO::Item> Item;
    std::int32_t ItemPosition = 0;
    // The record shares ownership of the minerals, so a change made to one through another pointer
    // shows here too until the record is written.
    Wire::List<std::shared_ptr<POCO::Mineral>> MineralsToDiscount;

    static constexpr auto WireKeys = Wire::Keys<CraftItemTO>(
        Wire::Key<0>(&CraftItemTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CraftItemTO::Item, "Item"),
        Wire::Key<2>(&CraftItemTO::ItemPosition, "ItemPosition"),
        Wire::Key<3>(&CraftItemTO::MineralsToDiscount, "MineralsToDiscount"));
};

using CraftItemTOFormatter = Wire::Formatter<CraftItemTO>;

}  // namespace TO::Craft
