#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"

namespace POCO {
struct Fragment;
}  // namespace POCO

namespace POCO {
struct Item;
}  // namespace POCO

namespace POCO {
struct Mineral;
}  // namespace POCO

namespace POCO {
struct MineralFragment;
}  // namespace POCO

namespace POCO {

// What one opened booster gave.
struct BoosterReward : Misc::ReturnPackage {
    std::int32_t BoosterId = 0;
    Wire::List<std::shared_ptr<Item>> Items;
    Wire::List<std::shared_ptr<Fragment>> Fragments;
    Wire::List<std::shared_ptr<Mineral>> Minerals;
    Wire::List<std::shared_ptr<MineralFragment>> MineralsFragments;

    static constexpr auto WireKeys = Wire::Keys<BoosterReward>(
        Wire::Key<0>(&BoosterReward::BoosterId, "BoosterId"),
        Wire::Key<1>(&BoosterReward::Items, "Items"),
        Wire::Key<2>(&BoosterReward::Fragments, "Fragments"),
        Wire::Key<3>(&BoosterReward::Minerals, "Minerals"),
        Wire::Key<4>(&BoosterReward::MineralsFragments, "MineralsFragments"));
};

using BoosterRewardFormatter = Wire::Formatter<BoosterReward>;

}  // namespace POCO
