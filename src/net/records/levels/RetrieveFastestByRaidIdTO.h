/*
 * Selects a raid and a page by two integers and, unlike ReviveLevelTO, names no player.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::WallOfFame {

// No sender.
struct RetrieveFastestByRaidIdTO {
    std::int32_t RaidId = 0;
    // A request that leaves this unset carries page 0.
    std::int32_t Page = 0;

    static constexpr auto WireKeys = Wire::Keys<RetrieveFastestByRaidIdTO>(
        Wire::Key<0>(&RetrieveFastestByRaidIdTO::RaidId, "RaidId"),
        Wire::Key<1>(&RetrieveFastestByRaidIdTO::Page, "Page"));
};

using RetrieveFastestByRaidIdTOFormatter = Wire::Formatter<RetrieveFastestByRaidIdTO>;

}  // namespace TO::WallOfFame
