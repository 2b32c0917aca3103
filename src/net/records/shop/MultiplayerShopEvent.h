/*
 * Describes a shop event by its type and its two dates, at wire keys 0 to 2.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/shop/ShopEventType.h"

namespace POCO::Multiplayer {

// A timed event of the mode's shop.
struct MultiplayerShopEvent {
    POCO::Multiplayer::ShopEventType ShopEventType{};
    // Both dates are shared pointers that start out null, so code that compares them with the
    // current time must check them first.
    std::shared_ptr<POCO::SerializedDateTime> StartDate;
    std::shared_ptr<POCO::SerializedDateTime> EndDate;

    static constexpr auto WireKeys = Wire::Keys<MultiplayerShopEvent>(
        Wire::Key<0>(&MultiplayerShopEvent::ShopEventType, "ShopEventType"),
        Wire::Key<1>(&MultiplayerShopEvent::StartDate, "StartDate"),
        Wire::Key<2>(&MultiplayerShopEvent::EndDate, "EndDate"));
};

using MultiplayerShopEventFormatter = Wire::Formatter<MultiplayerShopEvent>;

}  // namespace POCO::Multiplayer
