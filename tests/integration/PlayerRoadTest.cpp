// The main road of a player over real HTTP against the development server: creation (and a
// taken name), loading, a new boss, and the level actions, with the answers reaching the callbacks.

#include <gtest/gtest.h>

#include <functional>

#include "net/records/guild/PlayerGuildModel.h"

#include "net/records/social/NewsTO.h"
#include "net/service/NewsService.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/PipelineEnvironment.h"

using Assets::Scripts::Service::NewsService;
using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestHandler;

namespace {

using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

// Fixture that plays a client against a real development server: the server starts first, the
// network pipeline is then pointed at its address, and the tests call the static service instances
// and step frames until the callbacks have run. Load and Create turn those callback calls into
// blocking ones, so a test reads as a sequence of answered steps. Where a test must see a raw HTTP
// status, it builds the request by hand and sends it through the same transport. State is checked
// by loading the player again from the server, in two tests after a server restart.
class PlayerRoadTest : public ::testing::Test {
protected:
    // The server comes first because its address is needed for UrlPrefix. A failed ASSERT here
    // makes GoogleTest skip the test body but still run TearDown.
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        Platform::Engine::Reset();
        transport = std::make_shared<Platform::CurlHttpTransport>();
        env.Start(transport);
        // The pipeline's own timeout is replaced by the one the hand-built requests below also
        // use, so both kinds of request wait equally long for the server.
        env.Config().SecondsToTimeout = TestSupport::ServerAnswerSeconds;
        RequestHandler::UrlPrefix = server.BaseUrl();
    }
    // The services are reached through static instances that outlive the fixture, so each one used
    // here is reset before the environment stops; a test that brings in another service needs its
    // reset here too.
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        NewsService::ResetInstance();
        env.Stop();
    }

    // Answers arrive only while frames are stepped, so each wait must go through here. The frame
    // limit turns an answer that never comes into a failed check instead of a hang.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return TestSupport::RunFramesUntil(*transport, done, maxFrames);
    }

    // Waits on a separate flag rather than on the pointer, so a null player would still count as
    // an answer. The check is EXPECT because ASSERT cannot be used in a function that returns a
    // value. A device without a player gives a record with no Id, so callers check Id as well as
    // the pointer.
    PlayerPtr Load(const std::string& device) {
        PlayerPtr loaded;
        bool answered = false;
        PlayerService::Instance()->RetrieveByUniqueDeviceId(
            device,
            [&](const PlayerPtr& player) {
                loaded = player;
                answered = true;
            },
            nullptr);
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return loaded;
    }

    // Returns true when the player was created and false when an error came instead, which is
    // appended to errors. The list must be empty on entry: an error left from an earlier call
    // would end the wait before this request is answered.
    bool Create(const std::string& device, const std::string& name, std::vector<BusinessErrors>& errors) {
        bool created = false;
        PlayerService::Instance()->Create(
            device, name, [&] { created = true; }, [&](BusinessErrors e) { errors.push_back(e); });
        EXPECT_TRUE(RunUntil([&] { return created || !errors.empty(); }));
        return created;
    }

    TestSupport::DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(PlayerRoadTest, APlayerIsCreatedLoadedGivenABossAndPlaysLevels) {
    auto* service = PlayerService::Instance();
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    EXPECT_TRUE(errors.empty());

    // The name is taken although the device is new, so names are unique across devices. The list
    // was empty before, so exactly one error is expected.
    EXPECT_FALSE(Create("device-2", "Grim", errors));
    EXPECT_EQ(errors, std::vector<BusinessErrors>{BusinessErrors::ExistingPlayer});

    const PlayerPtr player = Load("device-1");
    ASSERT_TRUE(player && player->Id);
    EXPECT_EQ(player->Name, "Grim");
    // A new player has a boss list that is present but empty; the presence is asserted first
    // because the next line dereferences it.
    ASSERT_TRUE(player->Bosses);
    EXPECT_TRUE(player->Bosses->empty());
    const std::string id = *player->Id;

    std::shared_ptr<POCO::BossModel> boss;
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    service->AddBoss(id, "Vex", type, [&](const std::shared_ptr<POCO::BossModel>& b) { boss = b; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss != nullptr; }));
    EXPECT_EQ(boss->Name, "Vex");
    // Boss ids start at 1 for a player, which the later tests rely on when they write the ids as
    // plain numbers.
    EXPECT_EQ(boss->Id, 1);

    // Two counters follow the two kinds of answer: opening, retrying and quitting a level only
    // acknowledge, while completing and failing it hand back a reward.
    int acknowledged = 0;
    std::vector<std::shared_ptr<POCO::RewardInfo>> rewards;
    const auto reward = [&](const std::shared_ptr<POCO::RewardInfo>& r) { rewards.push_back(r); };
    // The first level of the shipped content, won, retried, lost and quit, each step answered
    // before the next is sent (a result must follow the opening of its level).
    // The shipped first level's lucky-charm rate of 2, from the new boss's full charms.
    service->OpenLevel(id, boss->Id, 2, 0, 1101, -1, {}, [&] { ++acknowledged; });
    ASSERT_TRUE(RunUntil([&] { return acknowledged == 1; }));
    service->LevelComplete(id, boss->Id, 1101, 0, 0, 0, 12, 0.0f, 500, 0, {}, "", true, reward);
    ASSERT_TRUE(RunUntil([&] { return rewards.size() == 1; }));
    service->RetryLevel(id, boss->Id, 1101, [&] { ++acknowledged; });
    ASSERT_TRUE(RunUntil([&] { return acknowledged == 2; }));
    service->LevelFailed(id, boss->Id, 1101, 0, 0, 0, 3, reward);
    ASSERT_TRUE(RunUntil([&] { return rewards.size() == 2; }));
    service->QuitLevel(id, boss->Id, 1101, [&] { ++acknowledged; });
    // Quitting raises the acknowledgements from 2 to 3 and must leave the rewards at 2.
    ASSERT_TRUE(RunUntil([&] { return acknowledged == 3 && rewards.size() == 2; }));
    // The waits above count answers, and a null reward would have counted too, so the records
    // themselves are checked here.
    EXPECT_TRUE(rewards[0] && rewards[1]);
    EXPECT_TRUE(env.Services.NoPopups());

    // The boss is kept with the player, also across a restart of the server.
    ASSERT_TRUE(server.Restart()) << server.Problem();
    // The address is read again after the restart, so the requests below do not depend on it
    // having stayed the same.
    RequestHandler::UrlPrefix = server.BaseUrl();
    const PlayerPtr reloaded = Load("device-1");
    ASSERT_TRUE(reloaded && reloaded->Bosses);
    ASSERT_EQ(reloaded->Bosses->size(), 1u);
    EXPECT_EQ((*reloaded->Bosses)[0]->Name, "Vex");
    // The type was sent as separate controller, race and class fields, and the stored boss carries
    // it as one string.
    EXPECT_EQ((*reloaded->Bosses)[0]->UnitType, "0103020000");
}

TEST_F(PlayerRoadTest, TheLairActionsChangeTheStoredPlayerAndSurviveARestart) {
    auto* service = PlayerService::Instance();
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    // A second slot and the rubies of the lair's purchases, arranged as the server would have left
    // them: the two bosses need their slots, and every purchase below is charged.
    PlayerPtr arranged = Load("device-1");
    ASSERT_TRUE(arranged && arranged->Id);
    const std::string id = *arranged->Id;
    arranged->ExtraBossSlots = 2;
    arranged->HardCurrency = 1000;
    // The record is put into the server directly, not through SavePlayer, which leaves the purses
    // as the server has them and so could not provide the rubies.
    ASSERT_EQ(server.StorePlayer(*arranged), 200);

    std::vector<std::shared_ptr<POCO::BossModel>> bosses;
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    for (const char* name : {"Vex", "Mor"}) {
        service->AddBoss(id, name, type, [&](const std::shared_ptr<POCO::BossModel>& b) { bosses.push_back(b); },
                         nullptr);
    }
    // Both requests were sent without waiting in between, so two answers are needed before ids 1
    // and 2 can be used.
    ASSERT_TRUE(RunUntil([&] { return bosses.size() == 2; }));

    int acknowledged = 0;
    const auto ack = [&] { ++acknowledged; };
    std::shared_ptr<POCO::RewardInfo> doubled;
    std::shared_ptr<POCO::Guild::PlayerGuildModel> guild;
    service->RenameBoss(id, 1, "Vexa", ack);
    service->RemoveBoss(id, 2, ack);
    service->BuyBossSlot(id, ack);
    service->UpgradeInventory(id, ack);
    service->UpdateAvatar(id, 4, ack);
    service->FinishInitialTutorial(id, ack);
    service->FinishBossCreationTutorial(id, ack);
    // The Warrior tree's passive 1150, then the active 102 of the row its point opens, then the reset,
    // each once the one before is answered, as the tree sends them.
    service->UnlockPassiveSkill(id, 1, 1150, [&] {
        ack();
        // Sent from inside the answer to the passive skill, since the active one can be unlocked
        // only once that point is stored. The other actions do not wait for this chain.
        service->UnlockActiveSkill(id, 1, 102, [&] {
            ack();
            service->ResetSkills(id, 1, ack);
        });
    });
    service->EquipRaceSkill(id, 1, 5, 0, ack);
    // Replaying opens level 1101 for boss 1, which the LevelComplete further down needs before its
    // result is accepted.
    service->ReplayLevel(id, 1, 1101, 2, ack);
    service->RetrieveGuildById(id, [&](const std::shared_ptr<POCO::Guild::PlayerGuildModel>& g) { guild = g; }, false);
    // Twelve acknowledgements: seven from the rename to the boss creation tutorial, three from the
    // skill chain, one for the race skill and one for the replay. The guild answers through its
    // own callback and is waited for separately. An action added above with ack must raise this
    // number.
    ASSERT_TRUE(RunUntil([&] { return acknowledged == 12 && guild; })) << acknowledged << " acknowledged, " << env.Services.Popups.size() << " popups";
    // The replayed level won, then its loot doubled.
    std::shared_ptr<POCO::RewardInfo> won;
    service->LevelComplete(id, 1, 1101, 0, 0, 0, 12, 0.0f, 500, 0, {}, "", true,
                           [&](const std::shared_ptr<POCO::RewardInfo>& r) { won = r; });
    ASSERT_TRUE(RunUntil([&] { return won != nullptr; }));
    service->DoubleLoot(id, 1, 1101, 0, {}, [&](const std::shared_ptr<POCO::RewardInfo>& r) { doubled = r; });
    ASSERT_TRUE(RunUntil([&] { return doubled != nullptr; }));
    EXPECT_TRUE(env.Services.NoPopups());

    ASSERT_TRUE(server.Restart()) << server.Problem();
    RequestHandler::UrlPrefix = server.BaseUrl();
    const PlayerPtr player = Load("device-1");
    ASSERT_TRUE(player && player->Bosses);
    // Two bosses were added and boss 2 removed, so only the renamed one is left.
    ASSERT_EQ(player->Bosses->size(), 1u);
    EXPECT_EQ((*player->Bosses)[0]->Name, "Vexa");
    EXPECT_EQ(player->ExtraBossSlots, 3) << "the new player's slot, the arranged one and the bought one";
    EXPECT_EQ(player->InventoryUpgrades, 1);
    EXPECT_EQ(player->AvatarId, 4);
    EXPECT_TRUE(player->FinishedInitialTutorial);
    EXPECT_TRUE(player->FinishedBossCreationTutorial);
    // No call above finishes this tutorial, so it shows that the tutorial flags are stored
    // independently of each other.
    EXPECT_FALSE(player->FinishedWorldMapTutorial);
}

// A change of language is stored with the player; an empty language is refused and changes nothing.
TEST_F(PlayerRoadTest, TheAccountsLanguageIsStoredAndAnEmptyOneRefused) {
    auto* service = PlayerService::Instance();
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    const std::string id = *Load("device-1")->Id;
    int acknowledged = 0;
    service->UpdateLanguage(id, "Portuguese", [&] { ++acknowledged; });
    ASSERT_TRUE(RunUntil([&] { return acknowledged == 1; }));
    PlayerPtr player = Load("device-1");
    ASSERT_TRUE(player && player->Language);
    EXPECT_EQ(*player->Language, "Portuguese");

    // PlayerId = id, Language = "".
    std::vector<std::uint8_t> body{0x92, static_cast<std::uint8_t>(0xa0 | id.size())};
    // In MessagePack 0x92 opens an array of two, and 0xa0 with the length in its low five bits
    // heads a short string. That form holds at most 31 bytes: for 32, 0xa0 | 32 is 0xa0 again, the
    // header of an empty string.
    body.insert(body.end(), id.begin(), id.end());
    body.push_back(0xa0);
    // Built by hand instead of through UpdateLanguage, so that the empty language reaches the
    // server as it is and the status can be read directly.
    auto data = Platform::HttpRequestData::Post(server.BaseUrl() + "api/player/update_language", body,
                                                {{"Content-Type", "application/x-msgpack"}});
    data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
    auto request = transport->Send(std::move(data));
    ASSERT_TRUE(TestSupport::StepUntilDone(*transport, *request));
    EXPECT_EQ(request->Status(), 400);
    // A fresh load shows that the refusal left the earlier language in place.
    player = Load("device-1");
    ASSERT_TRUE(player && player->Language);
    EXPECT_EQ(*player->Language, "Portuguese");
}

TEST_F(PlayerRoadTest, AnActionOnABossThePlayerDoesNotHaveIsRefusedAndChangesNothing) {
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    const std::string id = *Load("device-1")->Id;
    // The same three-element body goes to each path. The player has no bosses at all, so id 9
    // cannot match one.
    for (const char* path : {"api/player/remove_boss", "api/player/rename_boss", "api/player/unlock_passive_skill"}) {
        SCOPED_TRACE(path);
        // PlayerId = id, BossId = 9, then a name for the rename.
        std::vector<std::uint8_t> body{0x93, static_cast<std::uint8_t>(0xa0 | id.size())};
        body.insert(body.end(), id.begin(), id.end());
        // 0x09 is the number 9 in a single byte, and 0xa1 heads a string of one byte, the X.
        body.insert(body.end(), {0x09, 0xa1, 'X'});
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + path, body,
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport->Send(std::move(data));
        ASSERT_TRUE(TestSupport::StepUntilDone(*transport, *request));
        EXPECT_EQ(request->Status(), 400);
    }
    const PlayerPtr player = Load("device-1");
    ASSERT_TRUE(player && player->Bosses);
    EXPECT_TRUE(player->Bosses->empty());
}

TEST_F(PlayerRoadTest, NamesAndDevicesThatLookLikeSqlAreStoredAsTheyAre) {
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    // Within the name rules' twenty characters.
    const std::string hostileName = "x'); DROP TABLE x--";
    // Pasted between quotes in a query, this would read 'd' OR '1'='1', a condition true for every
    // row. Bound as a plain value, it matches only the device stored under exactly this text.
    const std::string hostileDevice = "d' OR '1'='1";
    ASSERT_TRUE(Create(hostileDevice, hostileName, errors));
    EXPECT_TRUE(errors.empty());

    const PlayerPtr hostile = Load(hostileDevice);
    ASSERT_TRUE(hostile && hostile->Name);
    EXPECT_EQ(*hostile->Name, hostileName);
    // The other player is still there, and a device that only matches through the quote is not.
    const PlayerPtr grim = Load("device-1");
    ASSERT_TRUE(grim && grim->Name);
    EXPECT_EQ(*grim->Name, "Grim");
    const PlayerPtr none = Load("d");
    ASSERT_TRUE(none);
    // An unknown device is answered with a record that has no Id, not with a null pointer. Finding
    // a player here would mean the stored device had been cut at its quote.
    EXPECT_FALSE(none->Id);
}

TEST_F(PlayerRoadTest, ASavedPlayerReplacesTheStoredOneAndTheNewsPollIsAnswered) {
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    PlayerPtr player = Load("device-1");
    ASSERT_TRUE(player && player->Id);
    // The balance the server gave is kept before the record is changed, because it is what the
    // load after the save must still show.
    const int gold = player->SoftCurrency;
    player->FinishedShopTutorial = true;
    // A balance made up by the client; the save as a whole is accepted, yet this field must not
    // reach the stored player.
    player->SoftCurrency = 250;
    bool saved = false;
    PlayerService::Instance()->SavePlayer(player, [&] { saved = true; });
    ASSERT_TRUE(RunUntil([&] { return saved; }));
    // The client's record replaces the stored one but for the purses, which only the server sets.
    EXPECT_TRUE(Load("device-1")->FinishedShopTutorial);
    EXPECT_EQ(Load("device-1")->SoftCurrency, gold);

    std::shared_ptr<POCO::Misc::IntReturnPackage> news;
    NewsService::Instance()->RetrieveById(
        *player->Id, Platform::DateTime(), [&](const std::shared_ptr<POCO::Misc::IntReturnPackage>& n) { news = n; },
        false, nullptr);
    // The wait needs a record and not just a call, so a null answer would run into the frame
    // limit.
    ASSERT_TRUE(RunUntil([&] { return news != nullptr; }));
    EXPECT_EQ(news->Result, 0);
}

TEST_F(PlayerRoadTest, AnUndecodableRequestIsRefusedAndLeavesThePlayersAsTheyWere) {
    std::vector<BusinessErrors> errors;
    ASSERT_TRUE(Create("device-1", "Grim", errors));
    for (const char* path : {"api/player/create", "api/player/add_boss", "api/player/save_player",
                             "api/player/level_complete", "api/player/retrieve_by_unique_device_id"}) {
        SCOPED_TRACE(path);
        // The bytes announce an array of 0x0389, or 905, elements and then give a single 0xc1, a
        // value MessagePack never uses, so decoding fails whatever record the path expects.
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + path, {0xdc, 0x03, 0x89, 0xc1},
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport->Send(std::move(data));
        ASSERT_TRUE(TestSupport::StepUntilDone(*transport, *request));
        // The paths that change a player and the one that only reads must all answer 400, and the
        // server must go on serving the next request in the loop.
        EXPECT_EQ(request->Status(), 400);
    }
    const PlayerPtr player = Load("device-1");
    ASSERT_TRUE(player && player->Name);
    // Loading Grim afterwards shows both that the stored player is intact and that the server
    // still answers well-formed requests.
    EXPECT_EQ(*player->Name, "Grim");
}

}  // namespace
