/*
 * Names a player and a level but no boss.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// No sender.
struct ReviveLevelTO {
    Wire::Text PlayerId;
    std::int32_t LevelId = 0;

    // Without a BossId, LevelId has key 1, not the 2 it has in RetryLevelTO.
    static constexpr auto WireKeys = Wire::Keys<ReviveLevelTO>(
        Wire::Key<0>(&ReviveLevelTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&ReviveLevelTO::LevelId, "LevelId"));
};

using ReviveLevelTOFormatter = Wire::Formatter<ReviveLevelTO>;

}  // namespace TO::Level
