/*
 * Adds the loot types to the caller's formatter table, first three list types and then the
 * fourteen types declared by the headers included here. Only a server function exists, so a loot
 * record that became part of a request would need a row among the request rows as well. The
 * function keeps no state of its own.
 */
#include "net/records/loot/LootRecordRows.h"

#include <cstdint>

#include "net/records/loot/ClassRaceCombination.h"
#include "net/records/loot/CurrencyType.h"
#include "net/records/loot/ExtraClassConfig.h"
#include "net/records/loot/FragmentLootProbablity.h"
#include "net/records/loot/LevelLootConfig.h"
#include "net/records/loot/Loot.h"
#include "net/records/loot/LootReward.h"
#include "net/records/loot/LootRewards.h"
#include "net/records/loot/LootTable.h"
#include "net/records/loot/LootTableByClassRaceCombination.h"
#include "net/records/loot/RewardBonuses.h"
#include "net/records/loot/RewardDropQuantityChance.h"
#include "net/records/loot/RewardQuantityConfig.h"
#include "net/records/loot/WeightedChance.h"

namespace Corvane::Network::Records {

void AddLootServerRecordRows(Wire::FormatterTable& table) {
    // One row serves every member of the same list type: this one covers BoosterDropChance in
    // LevelLootConfig and OrderedByWeightFragments in FragmentLootProbablity.
    table.Add<Wire::List<std::shared_ptr<POCO::WeightedChance>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::LootTableByClassRaceCombination>>>();
    // Covers the four lists of LootRewards, which share this type.
    table.Add<Wire::List<std::shared_ptr<POCO::LootReward>>>();
    // An enum needs a row too, just as the structs do.
    table.Add<POCO::CurrencyType>();
    table.Add<POCO::RewardQuantityConfig>();
    table.Add<POCO::WeightedChance>();
    table.Add<POCO::RewardDropQuantityChance>();
    table.Add<POCO::ExtraClassConfig>();
    table.Add<POCO::ClassRaceCombination>();
    table.Add<POCO::LootTable>();
    table.Add<POCO::LootTableByClassRaceCombination>();
    table.Add<POCO::LevelLootConfig>();
    table.Add<POCO::LootReward>();
    table.Add<POCO::LootRewards>();
    table.Add<POCO::RewardBonuses>();
    table.Add<POCO::FragmentLootProbablity>();
    table.Add<POCO::Loot>();
}

}  // namespace Corvane::Network::Records
