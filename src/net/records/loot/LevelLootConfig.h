/*
 * Puts a level's weighted booster chances next to its loot tables; LevelInfo reaches it through
 * its LevelLoot pointer.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/LootTableByClassRaceCombination.h"
#include "net/records/loot/WeightedChance.h"

namespace POCO {

// The loot configuration of one level (LootTables looks a table up).
struct LevelLootConfig : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::WeightedChance>> BoosterDropChance;
    // Holds one entry for each class and race combination given; the list or an entry may be null,
    // so a look-up has to check both.
    Wire::List<std::shared_ptr<POCO::LootTableByClassRaceCombination>> LootTable;

    static constexpr auto WireKeys = Wire::Keys<LevelLootConfig>(
        Wire::Key<0>(&LevelLootConfig::BoosterDropChance, "BoosterDropChance"),
        Wire::Key<1>(&LevelLootConfig::LootTable, "LootTable"));
};

using LevelLootConfigFormatter = Wire::Formatter<LevelLootConfig>;

}  // namespace POCO
