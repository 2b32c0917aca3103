/*
 * Binds a player, an achievement number and a clock difference to wire keys 0 to 2.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Achievements {

// Collects a completed achievement.
struct CollectAchievementTO {
    Wire::Text PlayerId;
    std::int32_t AchievementId = 0;
    // A difference that is never filled in goes out as 0, the same as clocks that agree.
    float ServerClientTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<CollectAchievementTO>(
        Wire::Key<0>(&CollectAchievementTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CollectAchievementTO::AchievementId, "AchievementId"),
        Wire::Key<2>(&CollectAchievementTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using CollectAchievementTOFormatter = Wire::Formatter<CollectAchievementTO>;

}  // namespace TO::Achievements
