#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/WeightedChance.h"

namespace POCO {

// What can drop, by kind.
struct LootTable : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::WeightedChance>> FragmentLootConfig;
    Wire::List<std::shared_ptr<POCO::WeightedChance>> MineralsLootConfig;
    Wire::List<std::shared_ptr<POCO::WeightedChance>> TrinketsLootConfig;
    Wire::List<std::shared_ptr<POCO::WeightedChance>> MineralFragmentsLootConfig;

    static constexpr auto WireKeys = Wire::Keys<LootTable>(
        Wire::Key<0>(&LootTable::FragmentLootConfig, "FragmentLootConfig"),
        Wire::Key<1>(&LootTable::MineralsLootConfig, "MineralsLootConfig"),
        Wire::Key<2>(&LootTable::TrinketsLootConfig, "TrinketsLootConfig"),
        Wire::Key<3>(&LootTable::MineralFragmentsLootConfig, "MineralFragmentsLootConfig"));
};

using LootTableFormatter = Wire::Formatter<LootTable>;

}  // namespace POCO
