#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Level {

// The ticket price of one level, an entry of the minigames configuration (LevelTickets).
struct LevelTicket {
    std::int32_t LevelId = 0;
    std::int32_t Tickets = 0;

    static constexpr auto WireKeys = Wire::Keys<LevelTicket>(
        Wire::Key<0>(&LevelTicket::LevelId, "LevelId"),
        Wire::Key<1>(&LevelTicket::Tickets, "Tickets"));
};

}  // namespace POCO::Level
