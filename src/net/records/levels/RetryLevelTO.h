/*
 * Identifies the level to retry by player, boss and level; unlike ReplayLevelTO it has no member
 * for lucky charms.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// Retries the level in play ("retry_level").
struct RetryLevelTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    float ServerClientTimeDiff = 0.0f;

    // ServerClientTimeDiff is at key 3 here but at key 5 in OpenLevelTO, so look keys up per
    // request.
    static constexpr auto WireKeys = Wire::Keys<RetryLevelTO>(
        Wire::Key<0>(&RetryLevelTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RetryLevelTO::BossId, "BossId"),
        Wire::Key<2>(&RetryLevelTO::LevelId, "LevelId"),
        Wire::Key<3>(&RetryLevelTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using RetryLevelTOFormatter = Wire::Formatter<RetryLevelTO>;

}  // namespace TO::Level
