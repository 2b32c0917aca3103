/*
 * Sorts what one booster gives into four lists, so that the kind of a reward is told by the list
 * it is in.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/LootReward.h"

namespace POCO {

// The loot rewards of one booster, by kind; carried.
struct LootRewards : ::POCO::Misc::ReturnPackage {
    std::int32_t BoosterId = 0;
    // Any of the four lists may be missing, and one missing list says nothing about the others, so
    // test each before walking it.
    Wire::List<std::shared_ptr<POCO::LootReward>> Fragments;
    Wire::List<std::shared_ptr<POCO::LootReward>> Minerals;
    Wire::List<std::shared_ptr<POCO::LootReward>> Trinkets;
    Wire::List<std::shared_ptr<POCO::LootReward>> MineralFragments;

    // The four lists have the same type, so swapping two member pointers here would still compile
    // and would exchange, say, minerals and trinkets.
    static constexpr auto WireKeys = Wire::Keys<LootRewards>(
        Wire::Key<0>(&LootRewards::BoosterId, "BoosterId"),
        Wire::Key<1>(&LootRewards::Fragments, "Fragments"),
        Wire::Key<2>(&LootRewards::Minerals, "Minerals"),
        Wire::Key<3>(&LootRewards::Trinkets, "Trinkets"),
        Wire::Key<4>(&LootRewards::MineralFragments, "MineralFragments"));
};

using LootRewardsFormatter = Wire::Formatter<LootRewards>;

}  // namespace POCO
