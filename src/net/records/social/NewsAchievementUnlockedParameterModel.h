/*
 * Carries the player and the achievement that an achievement-unlocked news entry speaks of; both
 * are ids, so a display name has to come from somewhere else.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// The parameters of an achievement-unlocked news entry.
struct NewsAchievementUnlockedParameterModel : Misc::ReturnPackage {
    Wire::Text PlayerId;
    std::int32_t AchievementId = 0;

    static constexpr auto WireKeys = Wire::Keys<NewsAchievementUnlockedParameterModel>(
        Wire::Key<0>(&NewsAchievementUnlockedParameterModel::PlayerId, "PlayerId"),
        Wire::Key<1>(&NewsAchievementUnlockedParameterModel::AchievementId, "AchievementId"));
};

using NewsAchievementUnlockedParameterModelFormatter = Wire::Formatter<NewsAchievementUnlockedParameterModel>;

}  // namespace POCO
