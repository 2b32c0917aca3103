// The guild client on what the game installs: the boot's content places it, the game points it at the
// player handler at the player's load, the lair's fragment request and the guild raid level's end
// (on the level's content display of the raid's progress) reach it, and the raid quest is counted for it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "core/registry/ScopedSlot.h"
#include "game/GameScenes.h"
#include "game/GuildBadgeRelay.h"
#include "guild/GuildManager.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "meta/quests/IDailyQuestManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/service/RequestHandler.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/ILairGuild.h"
#include "social/news/NewsHandler.h"
#include "social/notifications/NotificationManager.h"
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"
#include "screens/map/results/IGuildRaidResults.h"
#include "support/BootGuildClient.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"
#include "support/RecordingDailyQuests.h"

namespace {

using Corvane::Guild::GuildManager;

// Runs the guild client against a fake HTTP transport, on which a test reads each sent request by
// index and answers it. SetUp starts the network pipeline on that transport and creates the player
// p-1. The tests that need the client place it themselves, so the state before it can be checked
// too, and AddPlayerServices then points it at the handler. Calls come in through static entry
// points: the lair's and the result panel's Current, the news poll and the raid quest hook. What
// the client did is read from the transport and from the objects it changed.
class GuildClientTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        // The URL is a plain prefix in front of the route, so it ends in a slash; it is a static,
        // set anew for each test.
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player->Id = "p-1";
    }
    static GuildManager* PlaceBootsClient() { return TestSupport::PlaceBootGuildClient(); }
    void TearDown() override {
        // The engine is reset before the pipeline stops, so the placed objects go while it still
        // runs; handler must not be used after this.
        Platform::Engine::Reset();
        env.Stop();
        GameFixture::TearDown();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(GuildClientTest, TheBootsClientIsFoundAndFollowsThePlayerHandlersLoadsOnce) {
    // Without this check an instance left from before could pass for the placed client further
    // down.
    ASSERT_EQ(GuildManager::Instance(), nullptr);
    GuildManager* placed = PlaceBootsClient();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetGameObject()->Name(), "GuildClient");
    EXPECT_NE(placed->GetGameObject()->GetComponent<Corvane::Game::GuildBadgeRelay>(), nullptr) << "its badges' relay beside it";
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    membership->GuildId = "g-1";
    // The membership is set before the load, since the load's request is for the guild it names.
    handler->Player->SetGuild(membership);
    ASSERT_NE(Corvane::App::PlayerHandlerLoader::AddPlayerServices, nullptr);
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    // The second call is deliberate: a handler subscribed twice would send two requests on the one
    // load below.
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    EXPECT_EQ(GuildManager::Instance(), placed) << "no client of its own beside the handler";
    EXPECT_EQ(handler->GetGameObject()->GetComponent<GuildManager>(), nullptr);
    // Cleared so that the count of one and index 0 below belong to the load alone.
    transport->Clear();
    handler->OnPlayerLoaded.Call();
    // One load asks once for the player's guild, however often the game pointed the client at it.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/guild/retrieve_by_id");
}

TEST_F(GuildClientTest, LairFragmentRequestAndRaidEndReachTheClient) {
    ASSERT_NE(PlaceBootsClient(), nullptr);
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    GuildManager* client = GuildManager::Instance();
    auto guild = std::make_shared<POCO::Guild::GuildModel>();
    guild->Id = "g-1";
    guild->CurrentRaidPoints = 40;
    client->SetupGuild(guild);

    bool requested = false;
    ASSERT_NE(Corvane::Lair::ILairGuild::Current, nullptr);
    // The callback writes to a local by reference and is expected within two frames of the answer.
    Corvane::Lair::ILairGuild::Current->InsertFragmentRequest(12, [&] { requested = true; });
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/guild/add_fragment_request");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Guild::FragmentRequestModel{})));
    Step();
    Step();
    EXPECT_TRUE(requested);
    // No cooldown is configured here: the request button's badge is back on the notifications at once.
    Step();
    EXPECT_TRUE(Corvane::Notifications::NotificationManager::Instance()->HasGuildNotification(
        std::string(GuildManager::RequestFragmentBadge)));

    // The raid's progress display of the shipped guild raid success panel.
    Platform::GameObject* screen = Corvane::Game::GameScenes::PlaceRoot("game/GuildRaidSuccessPanel");
    ASSERT_NE(screen, nullptr);
    auto* panel = screen->GetComponent<Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid>();
    ASSERT_NE(panel, nullptr);
    Platform::GameObject* display = panel->LevelProgressComponent.Get();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(Corvane::GUI::Panels::IGuildRaidResults::Current, nullptr);
    Corvane::GUI::Panels::IGuildRaidResults::Current->ShowRaidProgress(*display);
    const auto* progress = display->GetComponent<Corvane::Guild::GuildRaidProgressionEndLevelComponent>();
    ASSERT_NE(progress, nullptr);
    // Pointer equality: the display holds the very guild set up above, whose 40 points it then
    // shows.
    EXPECT_EQ(progress->Guild(), guild);
    EXPECT_EQ(progress->ShownRaidPoints(), 40);
}

TEST_F(GuildClientTest, ThePollsGuildEntranceReachesTheClient) {
    ASSERT_NE(PlaceBootsClient(), nullptr);
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    Corvane::Social::NewsHandler::TreatNews(0x400);
    // Nothing was cleared before, so the count of one also shows that pointing the client at the
    // player sent nothing.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/retrieve_player_guild_by_id");
    // Once the client went, the poll's news reaches nobody.
    Platform::Object::Destroy(GuildManager::Instance());
    // The frame lets the destruction take effect before the next news comes.
    Step();
    // Several kinds of news are or-ed into one poll; the count stays at the one request sent
    // before.
    Corvane::Social::NewsHandler::TreatNews(0x400 | 0x100 | 0x8);
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(GuildClientTest, TheRaidQuestIsCountedForTheClient) {
    TestSupport::RecordingDailyQuests quests;
    Corvane::Util::ScopedSlot questsSlot(Corvane::DailyQuests::IDailyQuestManager::Current, &quests);
    // No client is placed in this test, so the hook has to be there without one.
    ASSERT_NE(GuildManager::RaidParticipated, nullptr);
    GuildManager::RaidParticipated();
    // The slot is given back before the check, so the static no longer points at the local
    // recorder.
    questsSlot.Restore();
    EXPECT_EQ(quests.ByType, (std::vector<std::pair<POCO::DailyQuestType, int>>{
                                 {POCO::DailyQuestType::ParticipateGuildRaid, 1}}));
}

}  // namespace
