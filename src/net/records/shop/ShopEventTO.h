/*
 * Sends a shop event purchase as a player id at key 0 and an item id at key 1; the event itself is
 * not named.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::ShopEvent {

// A shop purchase.
struct ShopEventTO {
    Wire::Text PlayerId;
    std::int32_t ItemId = 0;

    static constexpr auto WireKeys = Wire::Keys<ShopEventTO>(
        Wire::Key<0>(&ShopEventTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&ShopEventTO::ItemId, "ItemId"));
};

using ShopEventTOFormatter = Wire::Formatter<ShopEventTO>;

}  // namespace TO::ShopEvent
