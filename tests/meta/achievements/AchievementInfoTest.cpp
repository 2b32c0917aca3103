// The achievement catalogue's entries as authored: a new one is of level 1, and every field reads
// from its JSON key.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "meta/achievements/AchievementInfo.h"

namespace {

using Corvane::Achievements::AchievementInfo;

TEST(AchievementInfoTest, ANewAchievementIsOfLevelOneAndAnAuthoredOneReadsEveryField) {
    EXPECT_EQ(AchievementInfo{}.Level, 1);
    // Level is missing from this JSON on purpose, so the default of 1 has to survive the
    // conversion. The reward and booster numbers all differ, so a reader that mixed up two of
    // those keys would fail below.
    const auto authored = nlohmann::json::parse(R"({"PreviousAchievements": [3, 4], "Id": 9, "Type": 8, "Title": "AchCraftTitle",
        "Description": "AchCraftDescription", "SpritePath": "Ach-Craft", "ValueRequired": [10, 50], "UniqueBoss": true,
        "SoftCurrencyReward": 100, "HardCurrencyReward": 5, "VipPointsReward": 2, "BoosterId": 7, "BoosterQuantity": 1,
        "BossTitleId": 12})").get<AchievementInfo>();
    EXPECT_EQ(authored.Level, 1) << "a level left out stays 1";
    // Vector equality covers length and order too, so {4, 3} would fail.
    EXPECT_EQ(authored.PreviousAchievements, (std::vector<int>{3, 4}));
    EXPECT_EQ(authored.Id, 9);
    // The catalogue stores the type as a number, and 8 has to land on CraftItems; renumbering the
    // enum would change the meaning of authored entries.
    EXPECT_EQ(authored.Type, POCO::Misc::AchievementType::CraftItems);
    EXPECT_EQ(authored.Title, "AchCraftTitle");
    EXPECT_EQ(authored.Description, "AchCraftDescription");
    EXPECT_EQ(authored.SpritePath, "Ach-Craft");
    EXPECT_EQ(authored.ValueRequired, (std::vector<int>{10, 50}));
    EXPECT_TRUE(authored.UniqueBoss);
    EXPECT_EQ(authored.SoftCurrencyReward, 100);
    EXPECT_EQ(authored.HardCurrencyReward, 5);
    EXPECT_EQ(authored.VipPointsReward, 2);
    EXPECT_EQ(authored.BoosterId, 7);
    EXPECT_EQ(authored.BoosterQuantity, 1);
    EXPECT_EQ(authored.BossTitleId, 12);
}

}  // namespace
