/*
 * Fixes the array keys of the loot configuration records and then puts the same thirteen types
 * through the shared round-trip check. The records here all use the length 905, whatever the
 * number of their own members, so the key lists are the part that differs from call to call. Key
 * pins and round trip belong together, since two members swapped on both the reading and the
 * writing side would pass the second test and fail only the first.
 */
#include <gtest/gtest.h>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/loot/ClassRaceCombination.h"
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

using namespace RecordTests;

// The loot configuration records.
TEST(LootRecords, KeysAreTheDocumentedOnes) {
    ExpectKeys<POCO::WeightedChance>({{"Id", 0}, {"Weight", 1}}, 905);
    // Race has key 0 and Class key 1, the reverse of the order in the type's name.
    ExpectKeys<POCO::ClassRaceCombination>({{"Race", 0}, {"Class", 1}}, 905);
    ExpectKeys<POCO::LootTable>({{"FragmentLootConfig", 0},
                                 {"MineralsLootConfig", 1},
                                 {"TrinketsLootConfig", 2},
                                 {"MineralFragmentsLootConfig", 3}},
                                905);
    ExpectKeys<POCO::LootTableByClassRaceCombination>({{"Combination", 0}, {"LootTable", 1}}, 905);
    ExpectKeys<POCO::LevelLootConfig>({{"BoosterDropChance", 0}, {"LootTable", 1}}, 905);
    ExpectKeys<POCO::FragmentLootProbablity>(
        {{"OrderedByWeightFragments", 0}, {"LastIncompletedRecipeIndex", 1}, {"ChanceToGiveIncompletedRecipe", 2}},
        905);
    ExpectKeys<POCO::Loot>({{"Id", 0}, {"Chance", 1}, {"Quantity", 2}, {"DropChance", 3}}, 905);
    ExpectKeys<POCO::LootReward>({{"RewardId", 0}, {"RewardQuantity", 1}}, 905);
    // BoosterId takes key 0, so fragments, minerals, trinkets and mineral fragments sit at 1 to 4,
    // each one higher than the matching config in LootTable.
    ExpectKeys<POCO::LootRewards>(
        {{"BoosterId", 0}, {"Fragments", 1}, {"Minerals", 2}, {"Trinkets", 3}, {"MineralFragments", 4}}, 905);
    ExpectKeys<POCO::RewardBonuses>(
        {{"EventDoubleLoot", 0}, {"PowerUpDoubleLoot", 1}, {"DoubleLootPotion", 2}, {"IsRankOne", 3}}, 905);
    // Id and Weight keep the keys they have in WeightedChance, and Quantity follows at 2.
    ExpectKeys<POCO::RewardDropQuantityChance>({{"Id", 0}, {"Weight", 1}, {"Quantity", 2}}, 905);
    // The lower bound is at 2 and the upper at 3. Exchanged, they would still be two plain
    // numbers, so decoding alone would not reveal it.
    ExpectKeys<POCO::RewardQuantityConfig>({{"SetIndex", 0}, {"Tier", 1}, {"MinQuantity", 2}, {"MaxQuantity", 3}}, 905);
    ExpectKeys<POCO::ExtraClassConfig>({{"Chance", 0}, {"FragmentQuantity", 1}}, 905);
}

TEST(LootRecords, RoundTripByteForByte) {
    // The list repeats the thirteen types pinned above; a new loot record has to be entered in
    // both places.
    ExpectRoundTrips<POCO::WeightedChance, POCO::ClassRaceCombination, POCO::LootTable,
                     POCO::LootTableByClassRaceCombination, POCO::LevelLootConfig, POCO::FragmentLootProbablity,
                     POCO::Loot, POCO::LootReward, POCO::LootRewards, POCO::RewardBonuses,
                     POCO::RewardDropQuantityChance, POCO::RewardQuantityConfig, POCO::ExtraClassConfig>();
}
