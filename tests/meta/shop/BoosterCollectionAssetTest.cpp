// The booster catalogue: read from its authored form, and each id looked up only in the list of its
// kind, the first entry of an id winning.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/localization/LocalizationUtil.h"
#include "core/util/CVRandom.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/PotionByIdDictionary.h"
#include "platform/log/LogSink.h"

namespace {

using Corvane::Booster::BoosterCollectionAsset;

// Some entries sit in the wrong list on purpose: 25000 also stands among the level boosters and
// 45000 among the shop boosters, each under a "Misplaced" name. A lookup that walked all the lists
// in turn would return one of those names. Id 150 stands twice in its own list, which shows that
// the first entry wins.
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
        // Asserted, not expected, because the next line dereferences the pointer.
        ASSERT_NE(booster, nullptr) << c.id;
        EXPECT_EQ(booster->Infos.Name, c.name) << c.id;
    }
    // No list holds 1500, so the result is null; the search does not go on to another kind's list.
    EXPECT_EQ(catalogue.BoosterById(1500), nullptr) << "no shop booster of that id";
    EXPECT_EQ(catalogue.ShopBoosterById(25000)->OriginalPrice, 40);
    EXPECT_TRUE(catalogue.ShopBoosterById(25000)->CanBeBought);
    EXPECT_EQ(catalogue.StaticShopBoosterById(45000)->Fragments, (std::vector<int>{7, 8}));
    const auto* level = catalogue.LevelBoosterById(150);
    EXPECT_EQ(level->ChestPrefabPath, "chests/level/Chest-A");
    // The authored numbers are enum values, not the tier's own number: "Rarity": 2 reads as Rare,
    // and "Tier": 3 reads as EquipmentTier::Two.
    EXPECT_EQ(level->Rarity, Corvane::Units::Items::ItemRarity::Rare);
    EXPECT_EQ(level->Tier, Corvane::Units::Items::EquipmentTier::Two);
}

TEST(BoosterCollectionAssetTest, AnIdWithoutAKindFindsNothing) {
    const BoosterCollectionAsset catalogue = Catalogue();
    // Cleared first, so that the message found below can only come from this lookup.
    Platform::LogSink::Clear();
    // Id 0 belongs to no kind at all, so besides the null result the lookup logs an error.
    EXPECT_EQ(catalogue.BoosterById(0), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("Invalid booster type"));
}

}  // namespace

namespace {

using Corvane::Booster::LootTableBooster;

// Level ids 1 to 3 serve the draw tests, where they also index an array of counts. Shop boosters
// 1001 and 1002 share rarity 2 and tier 3 but differ in price (40 and 55), so a price search has
// two matches to choose from.
BoosterCollectionAsset LevelCatalogue() {
    return nlohmann::json::parse(R"({
        "LevelBoosters": [{"Infos": {"Id": 1, "Name": "A"}}, {"Infos": {"Id": 2, "Name": "B"}}, {"Infos": {"Id": 3, "Name": "C"}}],
        "ShopBoosters": [
            {"Infos": {"Id": 1001}, "Rarity": 2, "Tier": 3, "OriginalPrice": 40},
            {"Infos": {"Id": 1002}, "Rarity": 2, "Tier": 3, "OriginalPrice": 55},
            {"Infos": {"Id": 1003}, "Rarity": 3, "Tier": 3, "OriginalPrice": 70}
        ]
    })").get<BoosterCollectionAsset>();
}

}  // namespace

// In a table row the first number is the weight and the last the booster id; a row enters the pool
// as many times as its weight. The shares are 1/2 + 1 + 1 + 1/2 = 3, so 6000 draws give 2000 to a
// whole share: 1000 for id 1, 4000 for id 2 and 1000 for id 3. A draw with four equal positions
// would give 1500, 3000 and 1500, outside the tolerances below.
TEST(BoosterCollectionAssetTest, TheLevelDrawPicksPoolPositionsByWeightWithTheEndsAtHalfShare) {
    const BoosterCollectionAsset catalogue = LevelCatalogue();
    // Held by reference, since the draw takes its numbers from this shared generator; seeding a
    // copy would not make the draws repeatable.
    auto& random = Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom();
    random.SetSeed(7);
    // Pool [1, 2, 2, 3]: positions 0 and 3 each half as likely as 1 and 2, so id 2 (two inner
    // positions) takes two thirds of the draws, ids 1 and 3 a sixth each.
    const std::vector<LootTableBooster> table{{{1, 0}, 1}, {{2, 0}, 2}, {{0, 0}, 9}, {{1, 0}, 3}};
    const auto drawn = catalogue.GetLevelBoostersBasedOnChance(table, 6000);
    ASSERT_EQ(drawn.size(), 6000u);
    int counts[4] = {};
    for (const auto* booster : drawn) {
        ASSERT_NE(booster, nullptr);
        // The bounds are asserted before the id is used as an index: counts has four slots, and
        // slot 0 stays unused.
        ASSERT_GE(booster->Infos.Id, 1);
        ASSERT_LE(booster->Infos.Id, 3) << "the row of weight 0 is never drawn";
        ++counts[booster->Infos.Id];
    }
    EXPECT_NEAR(counts[1], 1000, 120);
    EXPECT_NEAR(counts[2], 4000, 160);
    EXPECT_NEAR(counts[3], 1000, 120);

    // The same seed gives the same draws, in order.
    random.SetSeed(7);
    const auto again = catalogue.GetLevelBoostersBasedOnChance(table, 6000);
    // The vectors hold pointers, so equality means the same entries of this one catalogue in the
    // same order, not just equal contents.
    EXPECT_EQ(again, drawn);
    EXPECT_TRUE(catalogue.GetLevelBoostersBasedOnChance(table, 0).empty());
}

TEST(BoosterCollectionAssetTest, AnEmptyPoolDrawsNothingAndAnUnknownIdIsSkipped) {
    const BoosterCollectionAsset catalogue = LevelCatalogue();
    EXPECT_TRUE(catalogue.GetLevelBoostersBasedOnChance({}, 3).empty()) << "no table";
    EXPECT_TRUE(catalogue.GetLevelBoostersBasedOnChance({{0, 1, 1}, {0, 1, 2}}, 3).empty()) << "only weights of 0";
    // The pool holds only id 77, so all four draws miss and are dropped; the result can be shorter
    // than the number asked for.
    const auto drawn = catalogue.GetLevelBoostersBasedOnChance({{5, 1, 77}}, 4);
    EXPECT_TRUE(drawn.empty()) << "an id no level booster carries leaves no empty entry";
    // Here 77 and 2 share the pool. How many of the 20 draws survive depends on the generator, so
    // only the entries that are left get checked.
    for (const auto* booster : catalogue.GetLevelBoostersBasedOnChance({{1, 1, 77}, {1, 1, 2}}, 20)) {
        ASSERT_NE(booster, nullptr);
        EXPECT_EQ(booster->Infos.Id, 2);
    }
}

TEST(BoosterCollectionAssetTest, TheOriginalPriceOfARarityAndTierIsTheFirstMatch) {
    using Corvane::Units::Items::EquipmentTier;
    using Corvane::Units::Items::ItemRarity;
    const BoosterCollectionAsset catalogue = LevelCatalogue();
    // Both 1001 and 1002 match; the price of 1001 is returned because it comes first in the list.
    EXPECT_EQ(catalogue.FindBoosterOriginalPrice(ItemRarity::Rare, EquipmentTier::Two), 40);
    EXPECT_EQ(catalogue.FindBoosterOriginalPrice(ItemRarity::Epic, EquipmentTier::Two), 70);
    // Rarity and tier must both match. Booster 1003 is Epic but of tier Two, so nothing fits, and
    // no match gives a price of 0.
    EXPECT_EQ(catalogue.FindBoosterOriginalPrice(ItemRarity::Epic, EquipmentTier::Three), 0);
}

TEST(BoosterCollectionAssetTest, ACloneSharesNothingWithTheCatalogueEntry) {
    BoosterCollectionAsset catalogue = nlohmann::json::parse(R"({"ShopBoosters": [
        {"Infos": {"Id": 1001, "PriceSoft": 10, "DescriptionParameters": ["a", "b"]}, "OriginalPrice": 40}]})")
                                           .get<BoosterCollectionAsset>();
    auto copy = catalogue.ShopBoosters.front().Clone();
    copy.Infos.PriceSoft = 99;
    // Changing one element inside the list tells a deep copy from one that shares its parameters
    // with the original.
    copy.Infos.DescriptionParameters[1] = "z";
    EXPECT_EQ(catalogue.ShopBoosters.front().Infos.PriceSoft, 10);
    EXPECT_EQ(catalogue.ShopBoosters.front().Infos.DescriptionParameters, (std::vector<std::string>{"a", "b"}));
    // Fields outside Infos are carried over by the clone too.
    EXPECT_EQ(copy.OriginalPrice, 40);
}

TEST(BoosterCollectionAssetTest, TheTextFormNamesTheKindIdNameDescriptionAndRubyPrice) {
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data = {{"ChestName", "Chest"}, {"ChestText", "{0} pieces of {1}"}, {"Plain", "keep {0} as is"}};
    // Main is shared by the whole process, so the table set here stays in force until the reset at
    // the end.
    Corvane::Localization::LocalizationUtil::Main = texts;
    Corvane::Booster::ShopBooster booster;
    booster.Infos.Id = 1001;
    booster.Infos.Name = "ChestName";
    booster.Infos.Description = "ChestText";
    booster.Infos.DescriptionParameters = {"3", "gold"};
    booster.Infos.PriceHard = 20;
    // The name is printed as its raw key, while the description is looked up and filled in: "{0}
    // pieces of {1}" with "3" and "gold" becomes "3 pieces of gold". The value is PriceHard.
    // GetName below is what turns the key into "Chest".
    EXPECT_EQ(booster.ToString(), "ShopBooster, Id: 1001, Name: ChestName, Description: 3 pieces of gold, Value: 20");
    EXPECT_EQ(booster.Infos.GetName(), "Chest");
    Corvane::Booster::StaticShopBooster fixed;
    fixed.Infos.Id = 45000;
    fixed.Infos.Description = "Plain";
    EXPECT_EQ(fixed.ToString(), "StaticShopBooster, Id: 45000, Name: , Description: keep {0} as is, Value: 0")
        << "without parameters the description is not formatted";
    // The checks above are EXPECTs, which do not end the test, so this reset is reached even when
    // one of them fails.
    Corvane::Localization::LocalizationUtil::Main.reset();
}

TEST(BoosterCollectionAssetTest, PotionsByIdAreReadAsTheirParallelLists) {
    // A value belongs to the key at the same position: key 3 to the first entry, key 9 to the
    // second.
    const auto potions = nlohmann::json::parse(R"({"keys": [3, 9], "values": [
        {"Infos": {"Id": 3}, "Tier": 1, "HealPerncentage": 0.25}, {"Infos": {"Id": 9}, "HealAbsolute": 400}]})")
                             .get<Corvane::Potions::PotionByIdDictionary>();
    EXPECT_EQ(potions.Item(3).Tier, 1);
    EXPECT_FLOAT_EQ(potions.Item(3).HealPerncentage, 0.25f);
    EXPECT_FLOAT_EQ(potions.Item(9).HealAbsolute, 400.0f);
    EXPECT_FALSE(potions.ContainsKey(4));
}
