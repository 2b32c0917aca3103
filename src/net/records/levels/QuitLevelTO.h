/*
 * Identifies the level being left by player, boss and level, with the same members and keys as
 * RetryLevelTO.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// Quits the level in play ("quit_level").
struct QuitLevelTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    float ServerClientTimeDiff = 0.0f;

    // The two types are declared apart, so a key added here does not reach RetryLevelTO.
    static constexpr auto WireKeys = Wire::Keys<QuitLevelTO>(
        Wire::Key<0>(&QuitLevelTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&QuitLevelTO::BossId, "BossId"),
        Wire::Key<2>(&QuitLevelTO::LevelId, "LevelId"),
        Wire::Key<3>(&QuitLevelTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using QuitLevelTOFormatter = Wire::Formatter<QuitLevelTO>;

}  // namespace TO::Level
