// The guild raid's weekly upgrade-box groups as the configuration reads them: the groups in their
// order, each box with its catalogue id and minimum level; a malformed group fails the asset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/config/MultiplayerGuildRaidUpgradBoxAsset.h"

namespace {

using Corvane::Multiplayer::MultiplayerGuildRaidUpgradBoxAsset;

TEST(GuildRaidUpgradeBoxesAssetTest, TheWeeksGroupsKeepTheirOrderAndEachBoxItsIdAndLevel) {
    // The third group has no box list at all. It still counts as a group, with no boxes, so the
    // groups after an empty week would not move up.
    const auto asset = nlohmann::json::parse(R"({"GuildRaidRewards": [
        {"UpgradeBoxesToGuildRaid": [{"UpgradeBoxId": 3, "GuildPrizeMinimunLevel": 1}, {"UpgradeBoxId": 5, "GuildPrizeMinimunLevel": 4}]},
        {"UpgradeBoxesToGuildRaid": [{"UpgradeBoxId": 8}]},
        {}]})")
                           .get<MultiplayerGuildRaidUpgradBoxAsset>();
    // The sizes are asserted before indexing, so a short list ends the test instead of reading
    // past its end.
    ASSERT_EQ(asset.GuildRaidRewards.size(), 3u);
    const auto& first = asset.GuildRaidRewards[0].UpgradeBoxesToGuildRaid;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].UpgradeBoxId, 3);
    EXPECT_EQ(first[1].UpgradeBoxId, 5);
    EXPECT_EQ(first[1].GuildPrizeMinimunLevel, 4);
    ASSERT_EQ(asset.GuildRaidRewards[1].UpgradeBoxesToGuildRaid.size(), 1u);
    EXPECT_EQ(asset.GuildRaidRewards[1].UpgradeBoxesToGuildRaid[0].GuildPrizeMinimunLevel, 0) << "absent: 0";
    EXPECT_TRUE(asset.GuildRaidRewards[2].UpgradeBoxesToGuildRaid.empty());
    // An asset without the list reads as no groups and does not fail; only a value of the wrong
    // kind does.
    EXPECT_TRUE(nlohmann::json::parse("{}").get<MultiplayerGuildRaidUpgradBoxAsset>().GuildRaidRewards.empty());
}

TEST(GuildRaidUpgradeBoxesAssetTest, AMalformedGroupFailsTheAsset) {
    // The texts go wrong one level deeper each time: the list, a group, its boxes, a box, then the
    // box's id. The last is an array where the asset's object belongs. The base exception type is
    // expected, so the exact kind of JSON error is left open.
    for (const char* text : {R"({"GuildRaidRewards": 3})", R"({"GuildRaidRewards": [5]})",
                             R"({"GuildRaidRewards": [{"UpgradeBoxesToGuildRaid": {}}]})",
                             R"({"GuildRaidRewards": [{"UpgradeBoxesToGuildRaid": [7]}]})",
                             R"({"GuildRaidRewards": [{"UpgradeBoxesToGuildRaid": [{"UpgradeBoxId": "x"}]}]})", "[]"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<MultiplayerGuildRaidUpgradBoxAsset>(), nlohmann::json::exception) << text;
    }
}

}  // namespace
