// The tutorial rewards as authored: the defaults of a document that leaves its fields out, the raid
// reward of a boss type with its chests, no reward for a type it does not list, and documents that
// would leave a raid without its answer refused at load.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "app/config/FragmentLocal.h"
#include "app/config/FragmentsByUnitTypeDictionary.h"
#include "app/config/FragmentsIdsRewardsByUnitTypeDictionary.h"
#include "app/config/TutorialRewardsAsset.h"

namespace {

using Corvane::Configuration::TutorialRewardsAsset;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitController;
using Corvane::Units::UnitRace;
using Corvane::Units::UnitSpec;
using Corvane::Units::UnitSpecial;
using Corvane::Units::UnitType;

// Throws both for text that is not JSON and for JSON that the asset refuses; the texts in these
// tests are all valid JSON, so a throw comes from the asset's own reading.
TutorialRewardsAsset Load(const std::string& text) { return nlohmann::json::parse(text).get<TutorialRewardsAsset>(); }

// The same type as the key in the documents below: Controller 1, Race 4, Class 2, Spec 2, Special
// 0. Spec1 is stored as 2, so the number in a document is not the one in the name.
UnitType SkeletonWarrior() {
    return UnitType{UnitController::Player, UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec1, UnitSpecial::None};
}

// The dictionary is stored as two parallel lists: the key at an index owns the value at the same
// index.
constexpr const char* OneRaidReward = R"({
  "RaidRewardInfos": {
    "keys": [{"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0}],
    "values": [{"SoftCurrency": 150, "HardCurrency": 3,
                "BoosterReward": [{"BoosterId": 1001, "Minerals": [{"Id": 1, "Quantity": 2}]}]}]
  }
})";

// Three of the defaults are not zero, so a field left out must keep its initial value and not be
// overwritten with 0. Looking up a type in the empty dictionary gives null and does not throw.
TEST(TutorialRewardsAssetTest, AnEmptyDocumentKeepsTheDefaultsAndHoldsNoRaidReward) {
    const TutorialRewardsAsset asset = Load("{}");
    EXPECT_EQ(asset.InventoryGold, 9);
    EXPECT_EQ(asset.CraftMineralId, 1);
    EXPECT_EQ(asset.CraftMineralQuantity, 2);
    EXPECT_EQ(asset.RaidBaseRewardsInfo, nullptr);
    EXPECT_EQ(asset.RaidRewardInfos.Count(), 0);
    EXPECT_EQ(asset.ShopBoosterBought, 0);
    EXPECT_EQ(asset.PrecompiledMessageId, 0);
    EXPECT_EQ(asset.RaidRewardFor(SkeletonWarrior()), nullptr);
}

TEST(TutorialRewardsAssetTest, TheRaidRewardOfABossTypeCarriesItsChestsAndIsACopy) {
    const TutorialRewardsAsset asset = Load(OneRaidReward);
    const auto reward = asset.RaidRewardFor(SkeletonWarrior());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->SoftCurrency, 150);
    EXPECT_EQ(reward->HardCurrency, 3);
    ASSERT_TRUE(reward->BoosterReward.has_value());
    ASSERT_EQ(reward->BoosterReward->size(), 1u);
    // The chests and their minerals are held through pointers, so the changes made through this
    // reference further down reach the answer's own objects.
    const auto& chest = *(*reward->BoosterReward)[0];
    EXPECT_EQ(chest.BoosterId, 1001);
    ASSERT_TRUE(chest.Minerals.has_value());
    ASSERT_EQ(chest.Minerals->size(), 1u);
    EXPECT_EQ((*chest.Minerals)[0]->Id, 1);
    EXPECT_EQ((*chest.Minerals)[0]->Quantity, 2);

    // What a raid's screens do with one answer never shows in the next.
    reward->SoftCurrency = 0;
    (*chest.Minerals)[0]->Quantity = 0;
    // The amounts changed above lie at two depths. A copy of the outer object alone would bring
    // back 150 for the soft currency but share the mineral, whose quantity would then read 0
    // instead of 2.
    const auto again = asset.RaidRewardFor(SkeletonWarrior());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SoftCurrency, 150);
    EXPECT_EQ((*(*again->BoosterReward)[0]->Minerals)[0]->Quantity, 2);
}

TEST(TutorialRewardsAssetTest, ATypeTheRewardsDoNotListExactlyHasNoRaidReward) {
    const TutorialRewardsAsset asset = Load(OneRaidReward);
    struct Case {
        const char* what;
        UnitType type;
    };
    // Each of the first three types differs from the listed key in one field. The wildcard race
    // shows that the lookup compares for equality and does not match patterns; a default type
    // finds nothing either.
    const Case cases[] = {
        {"another race", {UnitController::Player, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1, UnitSpecial::None}},
        {"another weapon specialisation", {UnitController::Player, UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec2, UnitSpecial::None}},
        {"a wildcard", {UnitController::Player, UnitRace::AnyPlayableRace, UnitClassNew::Warrior, UnitSpec::Spec1, UnitSpecial::None}},
        {"no type at all", UnitType{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asset.RaidRewardFor(c.type), nullptr) << c.what;
    }
}

TEST(TutorialRewardsAssetTest, DocumentsThatWouldLeaveARaidUnansweredAreRefused) {
    struct Case {
        const char* what;
        const char* text;
    };
    // The first two documents have lists of unequal length, one in each direction, so a check for
    // only missing values would not be enough. In the last one the empty reward is acceptable by
    // itself, which leaves race 42 as the reason for the refusal.
    const Case cases[] = {
        {"a unit type without its reward",
         R"({"RaidRewardInfos": {"keys": [{"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0}], "values": []}})"},
        {"a reward without its unit type", R"({"RaidRewardInfos": {"keys": [], "values": [{"SoftCurrency": 1}]}})"},
        {"chests that are no list",
         R"({"RaidRewardInfos": {"keys": [{"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0}], "values": [{"BoosterReward": 7}]}})"},
        {"a reward that is no object",
         R"({"RaidRewardInfos": {"keys": [{"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0}], "values": [3]}})"},
        {"a race the game does not know",
         R"({"RaidRewardInfos": {"keys": [{"Controller": 1, "Race": 42, "Class": 2, "Spec": 2, "Special": 0}], "values": [{}]}})"},
    };
    for (const Case& c : cases) {
        EXPECT_ANY_THROW(Load(c.text)) << c.what;
    }
}

// The format's fragment forms: a fragment made from its id counts none, and both dictionaries read
// their parallel lists by unit type; a fragment field of the wrong kind refuses the document.
TEST(TutorialRewardsAssetTest, TheFragmentDictionariesReadTheirParallelListsByUnitType) {
    using Corvane::Configuration::FragmentLocal;
    // The constructor sets the id alone, so the quantity stays 0 until someone fills it in.
    const FragmentLocal made(7);
    EXPECT_EQ(made.Id, 7);
    EXPECT_EQ(made.Quantity, 0);

    // Here each value is an object with a "Fragments" list. The second fragment names no quantity,
    // which is accepted and read as 0.
    const auto fragments = nlohmann::json::parse(R"({
      "keys": [{"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0}],
      "values": [{"Fragments": [{"Id": 3001, "Quantity": 4}, {"Id": 3002}]}]
    })").get<Corvane::Configuration::FragmentsByUnitTypeDictionary>();
    ASSERT_EQ(fragments.Keys().size(), 1u);
    EXPECT_EQ(fragments.Keys()[0], SkeletonWarrior());
    ASSERT_EQ(fragments.Values().size(), 1u);
    ASSERT_EQ(fragments.Values()[0].Fragments.size(), 2u);
    EXPECT_EQ(fragments.Values()[0].Fragments[0].Id, 3001);
    EXPECT_EQ(fragments.Values()[0].Fragments[0].Quantity, 4);
    EXPECT_EQ(fragments.Values()[0].Fragments[1].Id, 3002);
    EXPECT_EQ(fragments.Values()[0].Fragments[1].Quantity, 0) << "a quantity left out is none";

    // This dictionary has a bare list of ids as its value, without an object around it and without
    // quantities, so the two formats cannot stand in for each other.
    const auto ids = nlohmann::json::parse(R"({
      "keys": [{"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0}],
      "values": [[3001, 3002, 3003]]
    })").get<Corvane::Configuration::FragmentsIdsRewardsByUnitTypeDictionary>();
    ASSERT_EQ(ids.Keys().size(), 1u);
    EXPECT_EQ(ids.Keys()[0], SkeletonWarrior());
    ASSERT_EQ(ids.Values().size(), 1u);
    EXPECT_EQ(ids.Values()[0], (std::vector<std::int32_t>{3001, 3002, 3003}));

    // Numbers written as text are refused and not converted, for either field, and so is a list
    // where an object is expected.
    for (const char* bad : {R"({"Id": "3001"})", R"({"Quantity": "2"})", R"([3001, 4])"}) {
        EXPECT_ANY_THROW((void)nlohmann::json::parse(bad).get<FragmentLocal>()) << bad;
    }
}

}  // namespace
