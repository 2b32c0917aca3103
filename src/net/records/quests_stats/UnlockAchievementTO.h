/*
 * Pairs a player with an achievement for an unlock request, under keys 0 and 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Achievements {

// Names an unlocked achievement.
struct UnlockAchievementTO {
    Wire::Text PlayerId;
    // Stays 0 until the sender sets it, so a forgotten id still goes out as a number.
    std::int32_t AchievementId = 0;

    static constexpr auto WireKeys = Wire::Keys<UnlockAchievementTO>(
        Wire::Key<0>(&UnlockAchievementTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UnlockAchievementTO::AchievementId, "AchievementId"));
};

using UnlockAchievementTOFormatter = Wire::Formatter<UnlockAchievementTO>;

}  // namespace TO::Achievements
