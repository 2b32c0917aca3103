/*
 * Wraps a list of rewards as a single-key record.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/rewards/RewardInfo.h"

namespace POCO {

// A bundle of login rewards.
struct DailyLoginRewardBundle : Misc::ReturnPackage {
    // The entries are shared pointers, which can be null, so test one before reading through it.
    Wire::List<std::shared_ptr<RewardInfo>> Rewards;

    static constexpr auto WireKeys = Wire::Keys<DailyLoginRewardBundle>(
        Wire::Key<0>(&DailyLoginRewardBundle::Rewards, "Rewards"));
};

using DailyLoginRewardBundleFormatter = Wire::Formatter<DailyLoginRewardBundle>;

}  // namespace POCO
