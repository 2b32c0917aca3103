/*
 * Holds a level id, a list of booster numbers and a potion count on top of the envelope from
 * ReturnPackage.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// The reward record of a failed level. Key 2 holds nothing.
struct FailedLevelReward : ::POCO::Misc::ReturnPackage {
    std::int32_t LevelId = 0;
    Wire::List<std::int32_t> Boosters;
    std::int32_t DecrementedPotions = 0;

    // Key 2 is skipped, so DecrementedPotions, the third member, has key 3.
    static constexpr auto WireKeys = Wire::Keys<FailedLevelReward>(
        Wire::Key<0>(&FailedLevelReward::LevelId, "LevelId"),
        Wire::Key<1>(&FailedLevelReward::Boosters, "Boosters"),
        Wire::Key<3>(&FailedLevelReward::DecrementedPotions, "DecrementedPotions"));
};

using FailedLevelRewardFormatter = Wire::Formatter<FailedLevelReward>;

}  // namespace POCO
