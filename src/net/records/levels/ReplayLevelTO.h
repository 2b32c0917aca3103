/*
 * Identifies the level to play again as RetryLevelTO does, and adds the lucky charms spent on the
 * new run.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// Plays the level just ended again ("replay_level").
struct ReplayLevelTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    float ServerClientTimeDiff = 0.0f;
    std::int32_t LuckyCharmSpent = 0;

    // Keys 0 to 3 match RetryLevelTO; LuckyCharmSpent follows at key 4, whereas RaidTO has it at 5
    // and OpenLevelTO at 6.
    static constexpr auto WireKeys = Wire::Keys<ReplayLevelTO>(
        Wire::Key<0>(&ReplayLevelTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&ReplayLevelTO::BossId, "BossId"),
        Wire::Key<2>(&ReplayLevelTO::LevelId, "LevelId"),
        Wire::Key<3>(&ReplayLevelTO::ServerClientTimeDiff, "ServerClientTimeDiff"),
        Wire::Key<4>(&ReplayLevelTO::LuckyCharmSpent, "LuckyCharmSpent"));
};

using ReplayLevelTOFormatter = Wire::Formatter<ReplayLevelTO>;

}  // namespace TO::Level
