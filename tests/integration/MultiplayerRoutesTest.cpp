// The development server's player-against-player match actions over real HTTP: the stored opponents
// and a skip's, the quick-play result's streak, wins to a chest and timed chest, the championship's
// league, and the reset, each checked against the stored player.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/ResetResult.h"
#include "support/DevServerPipelineFixture.h"

namespace {

using ::Assets::Scripts::Service::PlayerService;
namespace Records = POCO::Multiplayer;

class MultiplayerRoutesTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        if (HasFatalFailure()) return;
        bool created = false;
        PlayerService::Instance()->Create(Device, "Duelist", [&] { created = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return created; }));
        auto player = LoadPlayer(Device);
        ASSERT_TRUE(player && player->Id);
        id = *player->Id;
    }

    // A quick play as the game plays one: its opponents asked for, then its result.
    std::shared_ptr<Records::EndGameResult> QuickPlay(bool win) {
        std::shared_ptr<Records::OpponentList> list;
        PlayerService::Instance()->GetQuickPlayOpponent(id, [&](const std::shared_ptr<Records::OpponentList>& l) { list = l; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return list != nullptr; }));
        std::shared_ptr<Records::EndGameResult> answer;
        PlayerService::Instance()->EndGameQuickPlay(id, win, [&](const std::shared_ptr<Records::EndGameResult>& r) { answer = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return answer != nullptr; }));
        return answer;
    }
    // The stored mode record changed by `change` (the seeded team first), as a test arranges it.
    void Arrange(const std::function<void(Records::MultiplayerData&)>& change) {
        auto player = LoadPlayer(Device);
        ASSERT_TRUE(player);
        if (!player->MultiplayerData) {
            std::shared_ptr<Records::OpponentList> list;
            PlayerService::Instance()->GetQuickPlayOpponent(id, [&](const std::shared_ptr<Records::OpponentList>& l) { list = l; }, nullptr);
            ASSERT_TRUE(RunUntil([&] { return list != nullptr; }));
            player = LoadPlayer(Device);
            ASSERT_TRUE(player && player->MultiplayerData);
        }
        change(*player->MultiplayerData);
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    std::shared_ptr<Records::MultiplayerData> Stored() {
        auto player = LoadPlayer(Device);
        return player != nullptr ? player->MultiplayerData : nullptr;
    }

    static constexpr const char* Device = "multiplayer-routes-device";
    std::string id;
};

TEST_F(MultiplayerRoutesTest, QuickPlayAnswersTheThreeStoredOpponentsAndASkipBringsAFourth) {
    std::shared_ptr<Records::OpponentList> list;
    PlayerService::Instance()->GetQuickPlayOpponent(id, [&](const std::shared_ptr<Records::OpponentList>& l) { list = l; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return list != nullptr; }));
    ASSERT_TRUE(list->Opponents);
    ASSERT_EQ(list->Opponents->size(), 3u);
    for (const auto& opponent : *list->Opponents) {
        ASSERT_NE(opponent->MultiplayerData, nullptr);
        EXPECT_FALSE(opponent->MultiplayerData->Minions->empty()) << *opponent->Name;
        EXPECT_EQ(opponent->MultiplayerData->EquippedFormations->size(), 1u) << *opponent->Name;
    }
    // The skip is paid for: the client buys the soul stones it lacks before it asks.
    Arrange([](Records::MultiplayerData& data) { data.Coins = 1000; });
    std::shared_ptr<Records::Opponent> skipped;
    PlayerService::Instance()->SkipQuickPlay(id, [&](const std::shared_ptr<Records::Opponent>& o) { skipped = o; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return skipped != nullptr; }));
    for (const auto& opponent : *list->Opponents) EXPECT_NE(*skipped->Name, *opponent->Name) << "a skip brings an opponent not queued";
    // A player created without a mode record has the seeded team once it asked.
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->Minions->size(), 4u);
}

TEST_F(MultiplayerRoutesTest, QuickPlayWinsGrowTheStreakAndTheThirdGrantsATimedChestALossEndsTheStreak) {
    // The content's mode configuration: three wins to a chest.
    EXPECT_FALSE(QuickPlay(true)->TimedChestAdded);
    EXPECT_FALSE(QuickPlay(true)->TimedChestAdded);
    const auto third = QuickPlay(true);
    ASSERT_TRUE(third->TimedChestAdded);
    ASSERT_NE(third->TimedChest, nullptr);
    EXPECT_EQ(third->TimedChest->SlotIndex, 0);
    auto data = Stored();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->WinStreak, 3);
    EXPECT_EQ(data->WinsToChest, 0);
    EXPECT_EQ(data->TimedChestCount, 1);
    ASSERT_EQ(data->Chests->size(), 1u);
    QuickPlay(false);
    data = Stored();
    EXPECT_EQ(data->WinStreak, 0);
    EXPECT_EQ(data->WinsToChest, 0);
    EXPECT_EQ(data->Chests->size(), 1u);
}

TEST_F(MultiplayerRoutesTest, AChampionshipWinStoresItsExperienceAndTheResetStartsTheLeagueAgain) {
    std::shared_ptr<Records::Opponent> opponent;
    PlayerService::Instance()->GetChampionshipOpponent(id, [&](const std::shared_ptr<Records::Opponent>& o) { opponent = o; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return opponent != nullptr; }));
    std::shared_ptr<Records::EndGameChampionshipResult> answer;
    PlayerService::Instance()->EndGameChampionship(id, true, [&](const std::shared_ptr<Records::EndGameChampionshipResult>& r) { answer = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    auto data = Stored();
    ASSERT_NE(data, nullptr);
    // The content's 25 a win, 100 to leave league 1.
    EXPECT_EQ(data->League, 1);
    EXPECT_EQ(data->Experience, 25);
    // Prestige is the top league's (the content's 15th).
    Arrange([](Records::MultiplayerData& d) { d.League = 15; });
    std::shared_ptr<Records::ResetResult> reset;
    PlayerService::Instance()->ResetProgression(id, [&](const std::shared_ptr<Records::ResetResult>& r) { reset = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return reset != nullptr; }));
    ASSERT_NE(reset->MultiplayerData, nullptr);
    EXPECT_EQ(reset->MultiplayerData->Experience, 0);
    EXPECT_EQ(Stored()->Experience, 0);
    EXPECT_EQ(Stored()->League, 1);
}

}  // namespace
