#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"

namespace {

using Corvane::Configuration::PlayerAndBossConfigurationAsset;
using Corvane::Configuration::UnitConfigurationAsset;
using Corvane::Units::UnitClassNew;
using Corvane::Units::Items::EquipmentTier;

// A new, unauthored asset: the rank cap and lucky-charm values its readers fall back on, the rest zero
// or empty.
TEST(StartUpConfigurationAssetsTest, AnUnauthoredPlayerAndBossAssetHoldsItsDefaults) {
    const auto asset = nlohmann::json::object().get<PlayerAndBossConfigurationAsset>();
    EXPECT_EQ(asset.RankCap, 1);
    EXPECT_EQ(asset.LuckyCharmBase, 15);
    EXPECT_EQ(asset.LuckyCharmTickTime, 300);
    EXPECT_EQ(asset.LuckyCharmStep, 10);
    EXPECT_EQ(asset.LuckyCharmStepCost, 10);
    EXPECT_FLOAT_EQ(asset.LuckyCharmIncrementRatio, 0.55f);
    EXPECT_FLOAT_EQ(asset.LuckyCharmCalculationLogBase, 3.0f);
    EXPECT_FLOAT_EQ(asset.LuckyCharmTickBase, 3.0f);
    EXPECT_FLOAT_EQ(asset.LuckyCharmTickIncrementRatio, 0.4f);
    EXPECT_FLOAT_EQ(asset.LuckyCharmRefundOnFailPercentage, 0.9f);
    EXPECT_EQ(asset.MaxBossSetTierForLastRank, EquipmentTier::None);
    EXPECT_TRUE(asset.InitialFragments.empty());
    EXPECT_TRUE(asset.InitialMinerals.empty());
    EXPECT_TRUE(asset.AvailableClasses.empty());
    EXPECT_TRUE(asset.GetLevelCapList().empty());
}

// The starting goods, the last rank's set tier, the classes and the level caps as authored; the caps'
// list is the asset's own, not a copy taken once.
TEST(StartUpConfigurationAssetsTest, TheStartingGoodsTierClassesAndCapsAreReadAsAuthored) {
    auto asset = nlohmann::json{{"LevelCapByRank", {100, 250}},
                                {"MaxBossSetTierForLastRank", 6},
                                {"InitialFragments", {{{"Id", 11}, {"Quantity", 4}}, {{"Id", 12}, {"Quantity", 1}}}},
                                {"InitialMinerals", {{{"Id", 3}, {"Quantity", 2}}}},
                                {"AvailableClasses", {2, 4}}}
                     .get<PlayerAndBossConfigurationAsset>();
    EXPECT_EQ(asset.MaxBossSetTierForLastRank, EquipmentTier::Five);
    ASSERT_EQ(asset.InitialFragments.size(), 2u);
    EXPECT_EQ(asset.InitialFragments[1].Id, 12);
    EXPECT_EQ(asset.InitialFragments[1].Quantity, 1);
    ASSERT_EQ(asset.InitialMinerals.size(), 1u);
    EXPECT_EQ(asset.InitialMinerals[0].Id, 3);
    EXPECT_EQ(asset.InitialMinerals[0].Quantity, 2);
    EXPECT_EQ(asset.AvailableClasses, (std::vector<UnitClassNew>{UnitClassNew::Warrior, UnitClassNew::Mage}));
    EXPECT_EQ(asset.GetLevelCapList(), (std::vector<int>{100, 250}));
    asset.LevelCapByRank.push_back(400);
    EXPECT_EQ(asset.GetLevelCapList().size(), 3u);
    EXPECT_THROW((nlohmann::json{{"AvailableClasses", {999}}}.get<PlayerAndBossConfigurationAsset>()), std::exception)
        << "an unknown class is refused, not read as some class";
}

// The three bar colours; a colour left out is none (zero), as the asset's other unset fields.
TEST(StartUpConfigurationAssetsTest, TheUnitAssetReadsItsThreeBarColours) {
    const auto asset = nlohmann::json{{"HealthBarAlliedColor", {0.1, 0.2, 0.3}},
                                      {"HealthBarEnemyColor", {{"r", 0.9}, {"g", 0.1}, {"b", 0.0}, {"a", 0.5}}}}
                           .get<UnitConfigurationAsset>();
    EXPECT_FLOAT_EQ(asset.HealthBarAlliedColor.g, 0.2f);
    EXPECT_FLOAT_EQ(asset.HealthBarAlliedColor.a, 1.0f);
    EXPECT_FLOAT_EQ(asset.HealthBarEnemyColor.r, 0.9f);
    EXPECT_FLOAT_EQ(asset.HealthBarEnemyColor.a, 0.5f);
    EXPECT_FLOAT_EQ(asset.HealthBarNeutralColor.a, 0.0f);
}

}  // namespace
