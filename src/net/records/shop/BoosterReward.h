#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"

namespace POCO {

// The contents of one opened booster. A new record holds four empty lists; a decoded one holds none
// where its element was nil or missing.
struct BoosterReward : ::POCO::Misc::ReturnPackage {
    std::int32_t BoosterId = 0;
    Wire::List<std::shared_ptr<POCO::Item>> Items{std::in_place};
    Wire::List<std::shared_ptr<POCO::Fragment>> Fragments{std::in_place};
    Wire::List<std::shared_ptr<POCO::Mineral>> Minerals{std::in_place};
    Wire::List<std::shared_ptr<POCO::MineralFragment>> MineralsFragments{std::in_place};

    // A copy sharing nothing with this reward (RewardInfoUtil::CloneBoosterReward).
    std::shared_ptr<BoosterReward> Clone() const;

    static constexpr auto WireKeys = Wire::Keys<BoosterReward>(
        Wire::Key<0>(&BoosterReward::BoosterId, "BoosterId"),
        Wire::Key<1>(&BoosterReward::Items, "Items"),
        Wire::Key<2>(&BoosterReward::Fragments, "Fragments"),
        Wire::Key<3>(&BoosterReward::Minerals, "Minerals"),
        Wire::Key<4>(&BoosterReward::MineralsFragments, "MineralsFragments"));
};

using BoosterRewardFormatter = Wire::Formatter<BoosterReward>;

}  // namespace POCO
