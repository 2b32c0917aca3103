/*
 * Asks for a number of raids on one level in a single request, with the lucky charms spent on
 * them.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Raid {

// Raids a beaten level ("raid", "double_loot_raid").
struct RaidTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    // Starts at 0, so a request left at its defaults names no raids.
    std::int32_t RaidQuantity = 0;
    float ServerClientTimeDiff = 0.0f;
    std::int32_t LuckyCharmSpent = 0;

    // RaidQuantity takes key 3, which moves ServerClientTimeDiff to 4; in QuitLevelTO,
    // RetryLevelTO and ReplayLevelTO that member has key 3. Rows cannot be copied between these
    // requests unchanged.
    static constexpr auto WireKeys = Wire::Keys<RaidTO>(
        Wire::Key<0>(&RaidTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RaidTO::BossId, "BossId"),
        Wire::Key<2>(&RaidTO::LevelId, "LevelId"),
        Wire::Key<3>(&RaidTO::RaidQuantity, "RaidQuantity"),
        Wire::Key<4>(&RaidTO::ServerClientTimeDiff, "ServerClientTimeDiff"),
        Wire::Key<5>(&RaidTO::LuckyCharmSpent, "LuckyCharmSpent"));
};

using RaidTOFormatter = Wire::Formatter<RaidTO>;

}  // namespace TO::Raid
