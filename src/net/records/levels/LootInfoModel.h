/*
 * Groups the loot seed, power-ups and lucky charm count in one record that has a row among both
 * the server and the request records.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Player {

// The server's loot state of the player; carried. Key 2 holds nothing.
struct LootInfoModel : ::POCO::Misc::ReturnPackage {
    std::int32_t LootSeed = 0;
    // Can be missing as well as empty; test the list before walking it.
    Wire::List<std::int32_t> PowerUps;
    std::int32_t LuckyCharm = 0;
    bool ApplyFirstPlayBonus = false;

    // LuckyCharm is the third member but has key 3, not 2, because of the unused key.
    static constexpr auto WireKeys = Wire::Keys<LootInfoModel>(
        Wire::Key<0>(&LootInfoModel::LootSeed, "LootSeed"),
        Wire::Key<1>(&LootInfoModel::PowerUps, "PowerUps"),
        Wire::Key<3>(&LootInfoModel::LuckyCharm, "LuckyCharm"),
        Wire::Key<4>(&LootInfoModel::ApplyFirstPlayBonus, "ApplyFirstPlayBonus"));
};

using LootInfoModelFormatter = Wire::Formatter<LootInfoModel>;

}  // namespace POCO::Player
