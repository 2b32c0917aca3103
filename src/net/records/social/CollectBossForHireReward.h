#pragma once

#include "net/records/base/Record.h"

namespace TO::BossForHire {

// Collects what the hires of the player's bosses earned.
struct CollectBossForHireReward {
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<CollectBossForHireReward>(
        Wire::Key<0>(&CollectBossForHireReward::PlayerId, "PlayerId"));
};

using CollectBossForHireRewardFormatter = Wire::Formatter<CollectBossForHireReward>;

}  // namespace TO::BossForHire
