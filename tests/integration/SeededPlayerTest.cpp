// The development server's seeded returning player and its player ids: the seed is stored once and
// kept across restarts (seeding again changes nothing the player did), and a device's player id is
// the same on every fresh server, so two runs of a road send the same bodies.

#include <gtest/gtest.h>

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
