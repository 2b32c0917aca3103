/*
 * Carries two lists of ids, pieces sold from the inventory and pieces to add to it, under keys 0
 * to 3.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// Settles the pieces that did not fit ("handle_overloaded_items").
struct HandleOverloadedItemTO {
    Wire::Text PlayerId;
    // Instance ids, not catalogue ids: two pieces with the same Item::Id are told apart by
    // InstanceId. Both lists have one type, so swapping them still compiles.
    Wire::List<std::int32_t> SoldItemsFromInventoryInstanceIds;
    Wire::List<std::int32_t> ItemsToAddInstanceIds;
    float ServerClientTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<HandleOverloadedItemTO>(
        Wire::Key<0>(&HandleOverloadedItemTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&HandleOverloadedItemTO::SoldItemsFromInventoryInstanceIds, "SoldItemsFromInventoryInstanceIds"),
        Wire::Key<2>(&HandleOverloadedItemTO::ItemsToAddInstanceIds, "ItemsToAddInstanceIds"),
        Wire::Key<3>(&HandleOverloadedItemTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using HandleOverloadedItemTOFormatter = Wire::Formatter<HandleOverloadedItemTO>;

}  // namespace TO::Level
