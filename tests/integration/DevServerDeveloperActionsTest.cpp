// The development server's answers to the game's developer actions: each changes the stored player
// as its record says, an unknown boss or player changes nothing, and a server started without the
// developer option has none of them.

#include <gtest/gtest.h>

#include <string>

#include "net/records/config/BossModel.h"
#include "net/records/developer/BossForPvpRequestTO.h"
#include "net/records/developer/SaveBotsTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/social/BossForHireList.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using TestSupport::DevServerClient;

// The seeded player's device id. Load and the api/dev routes take this device id, while the
// api/player records carry the player's own Id.
constexpr const char* Returning = "tyrantfall-returning";

// Each test gets a fresh fixture and so a server process of its own. The player member is a
// snapshot taken before the test acts, so a change shows only in a new Load.
class DevServerDeveloperActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, which is why the tests read
        // player->Id and the first boss without checking them again.
        ASSERT_TRUE(server.Start({"--seed-player"})) << server.Problem();
        client = std::make_unique<DevServerClient>(server);
        player = client->Load(Returning);
        ASSERT_TRUE(player && player->Id && player->Bosses && !player->Bosses->empty());
    }
    // Needs the non-empty boss list that SetUp has asserted.
    std::int32_t FirstBossId() const { return player->Bosses->front()->Id; }

    // Declared before client, so the client built from it is destroyed first.
    TestSupport::DevServerProcess server;
    std::unique_ptr<DevServerClient> client;
    std::shared_ptr<POCO::PlayerModel> player;
};

TEST_F(DevServerDeveloperActionsTest, TheBossExperienceIsSetAndAnUnknownBossIsRefused) {
    TO::Hacks::SetBossExperienceTO request;
    request.PlayerId = player->Id;
    request.BossId = FirstBossId();
    request.Experience = 70;
    EXPECT_EQ(client->Post("api/player/set_boss_experience", request).Status, 200);
    EXPECT_EQ(client->Load(Returning)->Bosses->front()->Experience, 70);

    // The player stays valid and only the boss id is unknown, so the 404 is about the boss. The
    // experience changes to 5 as well: a write that landed on the first boss would read 5 instead
    // of 70.
    request.BossId = 9999;
    request.Experience = 5;
    EXPECT_EQ(client->Post("api/player/set_boss_experience", request).Status, 404);
    EXPECT_EQ(client->Load(Returning)->Bosses->front()->Experience, 70);
}

TEST_F(DevServerDeveloperActionsTest, TheProgressionIsReplacedAsSent) {
    TO::Hacks::SetPlayerProgressionTO request;
    request.PlayerId = player->Id;
    // The repeated 1101 and the unsorted order are deliberate: a server that sorted the list or
    // dropped duplicates would fail the comparison.
    request.Progression = std::vector<std::int32_t>{1101, 1102, 1101};
    EXPECT_EQ(client->Post("api/player/set_player_progression", request).Status, 200);
    EXPECT_EQ(client->Load(Returning)->Progression.value_or(std::vector<std::int32_t>{}),
              (std::vector<std::int32_t>{1101, 1102, 1101}));
}

TEST_F(DevServerDeveloperActionsTest, TheBossesAskedForComeBackAndUnknownOnesAreLeftOut) {
    TO::Hacks::BossForPvpRequestTO request;
    TO::Hacks::SingleBossForPvpRequest known;
    known.playerId = player->Id;
    known.bossId = FirstBossId();
    // Sent in the same request as the known boss, so the answer must skip this entry and still
    // carry the other one, rather than fail as a whole.
    TO::Hacks::SingleBossForPvpRequest unknown;
    unknown.playerId = std::string("nobody");
    unknown.bossId = 1;
    request.listOfRequest = std::vector{known, unknown};
    const auto list = DevServerClient::Decode<POCO::Boss::BossForHireList>(client->Post("api/player/retrieve_bosses_for_pvp", request));
    ASSERT_TRUE(list && list->Bosses);
    ASSERT_EQ(list->Bosses->size(), 1u);
    EXPECT_EQ(list->Bosses->front()->PlayerId.value_or(""), *player->Id);
    EXPECT_EQ(list->Bosses->front()->BossName, player->Bosses->front()->Name);
}

TEST_F(DevServerDeveloperActionsTest, BotsAreStoredOnTheirDevicesAndARealPlayersDeviceRefusesTheList) {
    // Builds a bot's record without an Id. The device is what tells two bots apart, since their
    // names may be equal.
    auto bot = [](const std::string& device, const std::string& name) {
        auto p = std::make_shared<POCO::PlayerModel>();
        p->UniqueDeviceId = device;
        p->Name = name;
        p->IsBot = true;
        p->Experience = 100000;
        return p;
    };
    TO::Bots::SaveBotsTO request;
    request.Players = std::make_shared<POCO::PlayerModelList>();
    // Two bots of one name: the second is stored all the same.
    request.Players->Players = std::vector{bot("5001", "Aldric Ashbourne"), bot("5002", "Aldric Ashbourne")};
    EXPECT_EQ(client->Post("api/player/save_bots", request).Status, 200);
    for (const char* device : {"5001", "5002"}) {
        const auto stored = client->Load(device);
        ASSERT_TRUE(stored && stored->Id) << device;
        EXPECT_TRUE(stored->IsBot);
        EXPECT_EQ(stored->Name.value_or(""), "Aldric Ashbourne");
    }
    // Saved again, a bot's device takes the new record.
    request.Players->Players = std::vector{bot("5001", "Brenna Blackthorn")};
    EXPECT_EQ(client->Post("api/player/save_bots", request).Status, 200);
    EXPECT_EQ(client->Load("5001")->Name.value_or(""), "Brenna Blackthorn");

    // The new bot stands before the refused entry. A server that stored entries as it went through
    // the list would leave 5003 behind, so this shows that one refusal rejects the whole list.
    request.Players->Players = std::vector{bot("5003", "Corwin Coldwater"), bot(Returning, "Impostor")};
    EXPECT_EQ(client->Post("api/player/save_bots", request).Status, 409);
    EXPECT_FALSE(client->Load(Returning)->IsBot);
    const auto none = client->Load("5003");
    // No record and a record without an Id both count as no stored player.
    EXPECT_TRUE(!none || !none->Id);
}

TEST_F(DevServerDeveloperActionsTest, ClearingTheBossesEmptiesTheList) {
    EXPECT_EQ(client->Post("api/player/clear_all_bosses", DevServerClient::Text(*player->Id)).Status, 200);
    const auto stored = client->Load(Returning);
    // The list must be present and empty; an absent list fails here.
    ASSERT_TRUE(stored->Bosses);
    EXPECT_TRUE(stored->Bosses->empty());
}

TEST_F(DevServerDeveloperActionsTest, ADevicesPlayerIsMadeAnAdministrator) {
    // The starting state, without which the later check would prove nothing.
    EXPECT_FALSE(player->IsAdministrator);
    EXPECT_EQ(client->Post("api/dev/set_administrator", DevServerClient::Text(Returning)).Status, 200);
    EXPECT_TRUE(client->Load(Returning)->IsAdministrator);
    EXPECT_EQ(client->Post("api/dev/set_administrator", DevServerClient::Text("no-such-device")).Status, 404);
}

// Advancing fills the lowest level of the campaign, whose shipped ids run from 1101, that the player
// lacks, one a post; what the progression held stays.
TEST_F(DevServerDeveloperActionsTest, AnAdvancedPlayerGainsTheLowestCampaignLevelItLacks) {
    const std::vector<std::int32_t> before = player->Progression.value_or(std::vector<std::int32_t>{});
    ASSERT_EQ(before, (std::vector<std::int32_t>{1105})) << "the seeded player has cleared the campaign's fifth level";
    TO::Hacks::SetPlayerProgressionTO request;
    request.PlayerId = player->Id;
    // Replaces the seeded 1105. The 5 lies below the campaign's ids and must stay where it is, and
    // 1102 leaves a gap at 1101 for the first advance to fill.
    request.Progression = std::vector<std::int32_t>{5, 1102};
    ASSERT_EQ(client->Post("api/player/set_player_progression", request).Status, 200);
    // The first post adds 1101, the second passes over the held 1102 and adds 1103, the third adds
    // 1104. Each is appended at the end, so the list is not sorted.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client->Post("api/dev/advance_player", DevServerClient::Text(Returning)).Status, 200);
    EXPECT_EQ(client->Load(Returning)->Progression.value_or(std::vector<std::int32_t>{}),
              (std::vector<std::int32_t>{5, 1102, 1101, 1103, 1104}));
    EXPECT_EQ(client->Post("api/dev/advance_player", DevServerClient::Text("no-such-device")).Status, 404);
}

// Uses no fixture, because the fixture's SetUp would start a server with the developer actions on.
TEST(DevServerWithoutDeveloperOption, HasNoneOfTheDeveloperActions) {
    TestSupport::DevServerProcess server;
    // Must be set before Start, which launches the process.
    server.Developer = false;
    ASSERT_TRUE(server.Start({"--seed-player"})) << server.Problem();
    DevServerClient client(server);
    const auto player = client.Load(Returning);
    ASSERT_TRUE(player && player->Id);
    // The player id is real, and clear_all_bosses answers this very body with 200 on a developer
    // server, so its 404 here comes from the missing action.
    for (const char* action : {"set_boss_experience", "set_player_progression", "retrieve_bosses_for_pvp", "save_bots",
                               "clear_all_bosses"}) {
        EXPECT_EQ(client.Post(std::string("api/player/") + action, DevServerClient::Text(*player->Id)).Status, 404) << action;
    }
    EXPECT_EQ(client.Post("api/dev/advance_player", DevServerClient::Text(Returning)).Status, 404);
    // The clear_all_bosses post above named this player, so bosses still in the list show that it
    // had no effect.
    EXPECT_FALSE(client.Load(Returning)->Bosses->empty());
}

}  // namespace
