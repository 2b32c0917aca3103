#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::Player::BossForHire {

// What the hires of the player's bosses by other players have earned: gold, hires and the latest hire.
struct BossForHireRewardModel : Misc::ReturnPackage {
    std::int32_t Reward = 0;
    std::int32_t HiredCount = 0;
    Platform::DateTime LastTimeHired;

    static constexpr auto WireKeys = Wire::Keys<BossForHireRewardModel>(
        Wire::Key<0>(&BossForHireRewardModel::Reward, "Reward"),
        Wire::Key<1>(&BossForHireRewardModel::HiredCount, "HiredCount"),
        Wire::Key<2>(&BossForHireRewardModel::LastTimeHired, "LastTimeHired"));
};

using BossForHireRewardModelFormatter = Wire::Formatter<BossForHireRewardModel>;

}  // namespace POCO::Player::BossForHire
