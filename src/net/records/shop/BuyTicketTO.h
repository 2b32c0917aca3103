/*
 * Asks to buy a ticket pack; TicketPackId at key 1 picks the pack, and no ticket count travels
 * with it.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::ShopEvent {

// A shop purchase.
struct BuyTicketTO {
    Wire::Text PlayerId;
    std::int32_t TicketPackId = 0;

    static constexpr auto WireKeys = Wire::Keys<BuyTicketTO>(
        Wire::Key<0>(&BuyTicketTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyTicketTO::TicketPackId, "TicketPackId"));
};

using BuyTicketTOFormatter = Wire::Formatter<BuyTicketTO>;

}  // namespace TO::ShopEvent
