/*
 * Asks to collect a video reward, naming the player at key 0 and a boss at key 1; BossId stays 0
 * unless it is set.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::VideoReward {

// A shop purchase.
struct CollectVideoRewardTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<CollectVideoRewardTO>(
        Wire::Key<0>(&CollectVideoRewardTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CollectVideoRewardTO::BossId, "BossId"));
};

using CollectVideoRewardTOFormatter = Wire::Formatter<CollectVideoRewardTO>;

}  // namespace TO::VideoReward
