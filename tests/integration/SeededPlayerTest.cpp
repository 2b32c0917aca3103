// The development server's seeded returning player and its player ids: the seed is stored once and
// kept across restarts (seeding again changes nothing the player did), a device's player id is the
// same on every fresh server, so two runs of a road send the same bodies, and the seeded players'
// bosses hold their scores on the shipped ranked level, once however often the server is seeded.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "net/records/levels/LevelRankingList.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "support/DevServerPipelineFixture.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestHandler;

namespace {

using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

class SeededPlayerTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        if (HasFatalFailure()) return;
        // The fixture's server starts without the seed; this one is the runner's.
        ASSERT_TRUE(server.Restart({"--seed-player"})) << server.Problem();
        RequestHandler::UrlPrefix = server.BaseUrl();
    }
    std::string CreateAndLoadId(const std::string& device, const std::string& name) {
        bool created = false;
        PlayerService::Instance()->Create(device, name, [&] { created = true; }, [](BusinessErrors) {});
        EXPECT_TRUE(RunUntil([&] { return created; }));
        const PlayerPtr player = LoadPlayer(device);
        return player && player->Id ? *player->Id : std::string();
    }
};

TEST_F(SeededPlayerTest, TheReturningPlayerIsStoredOnceAndKeptAcrossRestarts) {
    PlayerPtr player = LoadPlayer("tyrantfall-returning");
    ASSERT_TRUE(player && player->Id && player->Bosses);
    EXPECT_EQ(player->Name, "Returning");
    EXPECT_TRUE(player->FinishedInitialTutorial);
    ASSERT_EQ(player->Bosses->size(), 1u);
    EXPECT_EQ((*player->Bosses)[0]->Name, "Vex");
    // A Warrior of the Dragon race, played by the player.
    EXPECT_EQ((*player->Bosses)[0]->UnitType, "0103020000");
    const std::string id = *player->Id;

    bool renamed = false;
    PlayerService::Instance()->RenameBoss(id, (*player->Bosses)[0]->Id, "Vexa", [&] { renamed = true; });
    ASSERT_TRUE(RunUntil([&] { return renamed; }));

    // Seeded again on the same database: the player keeps what it did.
    ASSERT_TRUE(server.Restart({"--seed-player"})) << server.Problem();
    RequestHandler::UrlPrefix = server.BaseUrl();
    player = LoadPlayer("tyrantfall-returning");
    ASSERT_TRUE(player && player->Id && player->Bosses);
    EXPECT_EQ(*player->Id, id);
    ASSERT_EQ(player->Bosses->size(), 1u);
    EXPECT_EQ((*player->Bosses)[0]->Name, "Vexa");
}

TEST_F(SeededPlayerTest, TheSeededBossesHoldTheirScoresOnTheShippedRankedLevelOnce) {
    // Seeded a second time on the same database: the scores are not stored twice.
    ASSERT_TRUE(server.Restart({"--seed-player"})) << server.Problem();
    RequestHandler::UrlPrefix = server.BaseUrl();
    const PlayerPtr returning = LoadPlayer("tyrantfall-returning");
    ASSERT_TRUE(returning && returning->Id && returning->Bosses && !returning->Bosses->empty());
    std::shared_ptr<POCO::Ranking::LevelRankingList> answer;
    PlayerService::Instance()->RetrieveFullLevelRanking(
        100001, *returning->Id, (*returning->Bosses)[0]->Id,
        [&](const std::shared_ptr<POCO::Ranking::LevelRankingList>& list) { answer = list; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    ASSERT_TRUE(answer->Ranking);
    const struct {
        const char* player;
        const char* boss;
        int score;
    } rows[] = {{"Orla", "Morrow", 4200}, {"Bren", "Cinder", 1300}};
    ASSERT_EQ(answer->Ranking->size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& line = (*answer->Ranking)[i];
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->Position, static_cast<int>(i) + 1) << i;
        EXPECT_EQ(line->PlayerName, rows[i].player) << i;
        ASSERT_NE(line->Boss, nullptr) << i;
        EXPECT_EQ(line->Boss->Name, rows[i].boss) << i;
        EXPECT_EQ(line->LevelScore, rows[i].score) << i;
    }
    EXPECT_EQ(answer->PlayersBossScore, 0) << "the returning player's boss holds no score";
}

TEST_F(SeededPlayerTest, ADevicesPlayerIdIsTheSameOnEveryFreshServer) {
    const std::string first = CreateAndLoadId("tyrantfall-new-3", "Tyrant3");
    const std::string other = CreateAndLoadId("tyrantfall-new-4", "Tyrant4");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, other);

    TestSupport::DevServerProcess fresh;
    ASSERT_TRUE(fresh.Start()) << fresh.Problem();
    RequestHandler::UrlPrefix = fresh.BaseUrl();
    EXPECT_EQ(CreateAndLoadId("tyrantfall-new-3", "Tyrant3"), first);
    EXPECT_NE(fresh.DbPath(), server.DbPath());
}

}  // namespace

// Every tutorial the state entries of the roads would choose is recorded for the returning player,
// so the roads that play it go their own course and meet no tutorial. (The item skins' is due only
// from level 9, which the seed has not cleared.)
TEST_F(SeededPlayerTest, TheReturningPlayerHasEveryDueTutorialRecorded) {
    const PlayerPtr player = LoadPlayer("tyrantfall-returning");
    ASSERT_TRUE(player);
    const struct {
        const char* name;
        bool POCO::PlayerModel::*flag;
    } rows[] = {
        {"initial", &POCO::PlayerModel::FinishedInitialTutorial},
        {"boss creation", &POCO::PlayerModel::FinishedBossCreationTutorial},
        {"world map", &POCO::PlayerModel::FinishedWorldMapTutorial},
        {"class skills", &POCO::PlayerModel::FinishedClassSkillTutorial},
        {"inventory", &POCO::PlayerModel::FinishedInventoryTutorial},
        {"crafting", &POCO::PlayerModel::FinishedCraftingTutorial},
        {"raid", &POCO::PlayerModel::FinishedRaidTutorial},
        {"shop", &POCO::PlayerModel::FinishedShopTutorial},
        {"boss for hire", &POCO::PlayerModel::FinishedBossForHireTutorial},
        {"quests", &POCO::PlayerModel::FinishedQuestsTutorial},
        {"optional objectives", &POCO::PlayerModel::FinishedOptionalObjectivesTutorial},
        {"mail", &POCO::PlayerModel::FinishedMailTutorial},
        {"guild", &POCO::PlayerModel::FinishedGuildTutorial},
        {"guild raid", &POCO::PlayerModel::FinishedGuildRaidTutorial},
        {"playthrough", &POCO::PlayerModel::FinishedPlaythroughTutorial},
    };
    for (const auto& row : rows) EXPECT_TRUE((*player).*row.flag) << "the " << row.name << " tutorial";
    ASSERT_TRUE(player->Progression);
    EXPECT_EQ(std::count(player->Progression->begin(), player->Progression->end(), 9), 0);
}

// The mode's lair and arena choose the first unplayed mode tutorial: the returning player has played
// them all, so the 'pvp' road meets none.
TEST_F(SeededPlayerTest, TheReturningPlayerHasPlayedEveryModeTutorial) {
    const PlayerPtr player = LoadPlayer("tyrantfall-returning");
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->MultiplayerData);
    ASSERT_TRUE(player->MultiplayerData->Tutorials);
    const auto& played = *player->MultiplayerData->Tutorials;
    using POCO::Multiplayer::Tutorial;
    for (const Tutorial tutorial : {Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight, Tutorial::RematchFight, Tutorial::WinStreak,
                                    Tutorial::Championship, Tutorial::QuickplaySkip, Tutorial::FreeChest, Tutorial::PreInitial}) {
        EXPECT_NE(std::find(played.begin(), played.end(), tutorial), played.end()) << "the mode tutorial " << static_cast<int>(tutorial);
    }
}
