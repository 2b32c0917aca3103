/*
 * Pairs a reward id with a quantity; LootRewards keeps its rewards in lists of these.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One reward with its quantity; carried.
struct LootReward : ::POCO::Misc::ReturnPackage {
    // Does not tell the kind of reward; in LootRewards the kind follows from the list that holds
    // the entry.
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;

    static constexpr auto WireKeys = Wire::Keys<LootReward>(
        Wire::Key<0>(&LootReward::RewardId, "RewardId"),
        Wire::Key<1>(&LootReward::RewardQuantity, "RewardQuantity"));
};

using LootRewardFormatter = Wire::Formatter<LootReward>;

}  // namespace POCO
