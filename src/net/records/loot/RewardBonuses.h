#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// Which loot bonuses apply; carried.
struct RewardBonuses : ::POCO::Misc::ReturnPackage {
    bool EventDoubleLoot = false;
    bool PowerUpDoubleLoot = false;
    bool DoubleLootPotion = false;
    bool IsRankOne = false;

    static constexpr auto WireKeys = Wire::Keys<RewardBonuses>(
        Wire::Key<0>(&RewardBonuses::EventDoubleLoot, "EventDoubleLoot"),
        Wire::Key<1>(&RewardBonuses::PowerUpDoubleLoot, "PowerUpDoubleLoot"),
        Wire::Key<2>(&RewardBonuses::DoubleLootPotion, "DoubleLootPotion"),
        Wire::Key<3>(&RewardBonuses::IsRankOne, "IsRankOne"));
};

using RewardBonusesFormatter = Wire::Formatter<RewardBonuses>;

}  // namespace POCO
