/*
 * Binds a player, a boss and a clock difference to wire keys 0 to 2, with no day among the fields.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::DailyLoginReward {

// Collects the current day's login reward.
struct CollectDailyLoginRewardTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Starts at 0, so a caller has to fill it in when the clocks differ.
    float ServerClientTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<CollectDailyLoginRewardTO>(
        Wire::Key<0>(&CollectDailyLoginRewardTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CollectDailyLoginRewardTO::BossId, "BossId"),
        Wire::Key<2>(&CollectDailyLoginRewardTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using CollectDailyLoginRewardTOFormatter = Wire::Formatter<CollectDailyLoginRewardTO>;

}  // namespace TO::DailyLoginReward
