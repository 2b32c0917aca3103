// The booster catalogue: read from its authored form, and each id looked up only in the list of its
// kind, the first entry of an id winning.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "meta/shop/BoosterCollectionAsset.h"
#include "platform/log/LogSink.h"

namespace {

using Corvane::Booster::BoosterCollectionAsset;

BoosterCollectionAsset Catalogue() {
    return nlohmann::json::parse(R"({
        "LevelBoosters": [
            {"Infos": {"Id": 150, "Name": "LevelA"}, "ChestPrefabPath": "chests/level/Chest-A", "Rarity": 2, "Tier": 3},
            {"Infos": {"Id": 150, "Name": "LevelA-Second"}, "ChestPrefabPath": "Chest-A2"},
            {"Infos": {"Id": 500, "Name": "LiveOps"}, "ChestPrefabPath": "Chest-L"},
            {"Infos": {"Id": 25000, "Name": "MisplacedTreasure"}}
        ],
        "ShopBoosters": [
            {"Infos": {"Id": 25000, "Name": "Treasure"}, "ChestPrefabPath": "Chest-T", "OriginalPrice": 40, "CanBeBought": true},
            {"Infos": {"Id": 45000, "Name": "MisplacedStatic"}}
        ],
        "StaticShopBoosters": [
            {"Infos": {"Id": 45000, "Name": "Static"}, "ChestPrefabPath": "Chest-S", "Fragments": [7, 8]}
        ]
    })").get<BoosterCollectionAsset>();
}

TEST(BoosterCollectionAssetTest, EachIdIsLookedUpInTheListOfItsKind) {
    const BoosterCollectionAsset catalogue = Catalogue();
    const struct {
        int id;
        const char* name;
    } cases[] = {{150, "LevelA"}, {500, "LiveOps"}, {25000, "Treasure"}, {45000, "Static"}};
    for (const auto& c : cases) {
        const auto* booster = catalogue.BoosterById(c.id);
        ASSERT_NE(booster, nullptr) << c.id;
        EXPECT_EQ(booster->Infos.Name, c.name) << c.id;
    }
    EXPECT_EQ(catalogue.BoosterById(1500), nullptr) << "no shop booster of that id";
    EXPECT_EQ(catalogue.ShopBoosterById(25000)->OriginalPrice, 40);
    EXPECT_TRUE(catalogue.ShopBoosterById(25000)->CanBeBought);
    EXPECT_EQ(catalogue.StaticShopBoosterById(45000)->Fragments, (std::vector<int>{7, 8}));
    const auto* level = catalogue.LevelBoosterById(150);
    EXPECT_EQ(level->ChestPrefabPath, "chests/level/Chest-A");
    EXPECT_EQ(level->Rarity, Corvane::Units::Items::ItemRarity::Rare);
    EXPECT_EQ(level->Tier, Corvane::Units::Items::EquipmentTier::Two);
}

TEST(BoosterCollectionAssetTest, AnIdWithoutAKindFindsNothing) {
    const BoosterCollectionAsset catalogue = Catalogue();
    Platform::LogSink::Clear();
    EXPECT_EQ(catalogue.BoosterById(0), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("Invalid booster type"));
}

}  // namespace
