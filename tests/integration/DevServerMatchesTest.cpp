// The player-against-player mode's results and purchases on the development server, sent as a
// hostile client would: a result of no match the server started, a second result of one match, a
// prestige below the top league, a prestige whose rubies would wrap the purse, a skip with an empty
// purse, a played tutorial of no such step and soul stones by the million. Each is refused and
// changes nothing; the game's own order of requests passes.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/GameResultTO.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using TestSupport::DevServerClient;
using POCO::Multiplayer::Tutorial;
namespace Records = POCO::Multiplayer;

constexpr const char* MatchesDevice = "matches-device";
// The content's mode configuration: 15 leagues, 25 experience a championship win, 100 to leave
// league 1, a skip of 10 soul stones at league 1 and 5 more a league.
constexpr int MatchesTopLeague = 15;

class DevServerMatchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        playerId = client.Create(MatchesDevice, "Duelist");
        ASSERT_FALSE(playerId.empty());
        // The seeded team, as a first quick play's opponents give it.
        ASSERT_EQ(Start(false), 200);
    }
    std::shared_ptr<POCO::PlayerModel> Stored() { return client.Load(MatchesDevice); }
    std::shared_ptr<Records::MultiplayerData> Mode() {
        const auto player = Stored();
        return player ? player->MultiplayerData : nullptr;
    }
    void Arrange(const std::function<void(POCO::PlayerModel&)>& change) {
        auto player = Stored();
        ASSERT_TRUE(player && player->MultiplayerData);
        change(*player);
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    // Every tutorial of the mode played: no tutorial match is due.
    void TutorialsPlayed() {
        Arrange([](POCO::PlayerModel& p) {
            p.MultiplayerData->Tutorials.emplace(std::vector<Tutorial>{Tutorial::PreInitial, Tutorial::Initial, Tutorial::Interface,
                                                                       Tutorial::LoseFight, Tutorial::RematchFight, Tutorial::WinStreak,
                                                                       Tutorial::Championship, Tutorial::QuickplaySkip, Tutorial::FreeChest});
        });
    }
    int Start(bool championship) {
        TO::Multiplayer::StartGameTO start;
        start.PlayerId = playerId;
        return client.Post(championship ? "api/multiplayer/get_championship_opponent" : "api/multiplayer/get_quick_play_opponent", start).Status;
    }
    int Result(bool championship, bool win = true) {
        TO::Multiplayer::GameResultTO result;
        result.PlayerId = playerId;
        result.Win = win;
        return client.Post(championship ? "api/multiplayer/end_game_championship" : "api/multiplayer/end_game_quick_play", result).Status;
    }
    int Reset() { return client.Post("api/multiplayer/reset_progression", DevServerClient::Text(playerId)).Status; }
    // What a refusal must leave alone: the mode's league, experience, prestige, streak, wins, soul
    // stones and played tutorials, and the rubies.
    std::vector<int> Standing() {
        const auto player = Stored();
        if (!player || !player->MultiplayerData) return {};
        const auto& m = *player->MultiplayerData;
        return {m.League, m.Experience, m.Prestige, m.WinStreak, m.WinsToChest, m.Coins,
                m.Tutorials ? static_cast<int>(m.Tutorials->size()) : 0, player->HardCurrency};
    }

    TestSupport::DevServerProcess server;
    DevServerClient client{server};
    std::string playerId;
};

TEST_F(DevServerMatchesTest, AResultNeedsTheMatchTheServerStartedOnce) {
    TutorialsPlayed();
    // Each match's one result is booked; every further one is of no match.
    struct Case {
        const char* name;
        bool championship;
    };
    for (const Case& c : {Case{"a quick play", false}, Case{"a championship match", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Start(c.championship), 200);
        EXPECT_EQ(Result(c.championship), 200) << "the started match's result";
        const std::vector<int> after = Standing();
        for (int again = 0; again < 10; ++again) EXPECT_EQ(Result(c.championship), 409) << "a result of no match";
        EXPECT_EQ(Standing(), after);
    }
    // A quick play's start books no championship result, nor the other way round.
    ASSERT_EQ(Start(false), 200);
    EXPECT_EQ(Result(true), 409);
    EXPECT_EQ(Result(false), 200);
}

// League 1 to 6 in sixty championship results was the fault: without matches, a player whose
// tutorials are due has its one tutorial championship result, and no more.
TEST_F(DevServerMatchesTest, AResultWithoutAMatchIsOnlyATutorialsAndOnlyOnce) {
    // A new player past the mode's question: every match tutorial is still to play.
    Arrange([](POCO::PlayerModel& p) { p.MultiplayerData->Tutorials.emplace(std::vector<Tutorial>{Tutorial::PreInitial}); });
    EXPECT_EQ(Result(true), 200) << "the championship tutorial's match";
    for (int i = 0; i < 60; ++i) ASSERT_EQ(Result(true), 409);
    EXPECT_EQ(Mode()->League, 1);
    EXPECT_EQ(Mode()->Experience, 25);
    // The quick-play tutorials' five matches (the first match's loss, the interface, lose, rematch and
    // win-streak tutorials), the first of them already started by the opponents asked for in SetUp.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Result(false, false), 200) << "tutorial quick play " << i;
    EXPECT_EQ(Result(false), 409);
}

TEST_F(DevServerMatchesTest, PrestigeIsTheTopLeaguesAndItsRubiesNeverWrap) {
    struct Case {
        const char* name;
        int league;
        int prestige;
        int rubies;
        int status;
    };
    const Case cases[] = {
        {"league 1", 1, 0, 0, 409},
        {"one league short of the top", MatchesTopLeague - 1, 0, 0, 409},
        {"the top league, rubies ten short of the bound, the first prestige's 50 rubies", MatchesTopLeague, 0, INT_MAX - 10, 409},
        {"the top league", MatchesTopLeague, 0, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange([&](POCO::PlayerModel& p) {
            p.MultiplayerData->League = c.league;
            p.MultiplayerData->Prestige = c.prestige;
            p.HardCurrency = c.rubies;
        });
        const std::vector<int> before = Standing();
        EXPECT_EQ(Reset(), c.status);
        if (c.status != 200) {
            EXPECT_EQ(Standing(), before);
            continue;
        }
        EXPECT_EQ(Mode()->League, 1);
        EXPECT_EQ(Mode()->Prestige, c.prestige + 1);
        EXPECT_EQ(Stored()->HardCurrency, c.rubies + 50);
    }
}

TEST_F(DevServerMatchesTest, ASkipIsPaidAndSoulStonesAreBoughtOnlyAsFarAsAPurchaseLacks) {
    Arrange([](POCO::PlayerModel& p) {
        p.MultiplayerData->Coins = 0;
        p.HardCurrency = 1000;
    });
    const std::vector<int> before = Standing();
    TO::Multiplayer::StartGameTO skip;
    skip.PlayerId = playerId;
    EXPECT_EQ(client.Post("api/multiplayer/skip_quick_play", skip).Status, 409) << "no soul stones for a skip of 10";
    EXPECT_EQ(Standing(), before);
    TO::Multiplayer::BuyCoinsTO buy;
    buy.PlayerId = playerId;
    for (const int coins : {1000000, INT_MAX, 0, -5}) {
        SCOPED_TRACE(coins);
        buy.Coins = coins;
        EXPECT_EQ(client.Post("api/multiplayer/buy_multiplayer_coins", buy).Status, 409);
        EXPECT_EQ(Standing(), before);
    }
    // The skip's price, as the client buys it before the skip.
    buy.Coins = 10;
    ASSERT_EQ(client.Post("api/multiplayer/buy_multiplayer_coins", buy).Status, 200);
    EXPECT_EQ(client.Post("api/multiplayer/skip_quick_play", skip).Status, 200);
    EXPECT_EQ(Mode()->Coins, 0);
}

TEST_F(DevServerMatchesTest, APlayedTutorialIsOneOfTheModesSteps) {
    Arrange([](POCO::PlayerModel& p) { p.MultiplayerData->Tutorials.emplace(); });
    TO::Multiplayer::TutorialTO finish;
    finish.PlayerId = playerId;
    for (const std::int32_t step : {-1, 0, 10, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(step);
        finish.Tutorial = static_cast<Tutorial>(step);
        EXPECT_EQ(client.Post("api/multiplayer/finish_tutorial", finish).Status, 409);
        const auto mode = Mode();
        ASSERT_TRUE(mode);
        EXPECT_FALSE(mode->Tutorials && !mode->Tutorials->empty());
    }
    for (const Tutorial step : {Tutorial::Initial, Tutorial::PreInitial}) {
        finish.Tutorial = step;
        EXPECT_EQ(client.Post("api/multiplayer/finish_tutorial", finish).Status, 200);
    }
    EXPECT_EQ(Mode()->Tutorials, (std::vector<Tutorial>{Tutorial::Initial, Tutorial::PreInitial}));
}

}  // namespace
