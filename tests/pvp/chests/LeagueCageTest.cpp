// The league rewards by league: the first entry is the reward for reaching league 2, and a league
// the rewards do not reach has none.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/config/ChampionshipChestsAsset.h"
#include "pvp/team/chests/ChestGUIUtil.h"

namespace {

using Corvane::Multiplayer::ChampionshipChestsAsset;
using Corvane::Multiplayer::ChestGUIUtil;

// The position in the list is the league minus 2, so three rewards cover leagues 2 to 4. League 5
// would be entry 3, one past the last, and league 1 entry -1; both ends of the range have to be
// checked before the list is read.
TEST(LeagueCageTest, TheFirstRewardIsLeagueTwosAndALeagueBeyondTheRewardsHasNone) {
    // The entries differ in the skill they name and the last names none, so a missing key has to
    // be accepted when an entry is read.
    const auto rewards = nlohmann::json::parse(R"({"Chests": [{"League": 2, "PassiveSkill": 7}, {"League": 3, "ActiveSkill": "Volley"}, {"League": 4}]})")
                             .get<ChampionshipChestsAsset>();
    ASSERT_EQ(rewards.Chests.size(), 3u);
    struct Case {
        int league;
        int rewardLeague;  // 0: none
    };
    for (const Case c : {Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 0}, Case{1, 0}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.league);
        const auto* reward = ChestGUIUtil::GetLeagueCage(rewards, c.league);
        if (c.rewardLeague == 0) {
            EXPECT_EQ(reward, nullptr);
        } else {
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->League, c.rewardLeague);
        }
    }
    EXPECT_EQ(rewards.Chests[0]->PassiveSkill, 7);
    EXPECT_EQ(rewards.Chests[1]->ActiveSkill, std::optional<std::string>("Volley"));
    EXPECT_EQ(ChestGUIUtil::GetLeagueCage(ChampionshipChestsAsset{}, 2), nullptr) << "no rewards at all";
}

// A wrong type is refused at both levels, the list itself and an entry within it. Parsing throws,
// so a broken list cannot pass for an empty one.
TEST(LeagueCageTest, AMalformedRewardListIsRefused) {
    EXPECT_THROW(nlohmann::json::parse(R"({"Chests": 3})").get<ChampionshipChestsAsset>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"Chests": [5]})").get<ChampionshipChestsAsset>(), nlohmann::json::exception);
}

}  // namespace
