// The player's loading and creation over real HTTP against the development server, from an empty
// device: no player, the name asked, created, loaded and announced; a second start loads the same
// player; a taken name shows the repeated-name popup and asks again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <optional>

#include "app/PlayerHandlerLoader.h"
#include "core/registry/ScopedSlot.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/MemorySecureKeyStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/IPlayerNewsEvents.h"
#include "player/handler/PlayerHandler.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/PipelineEnvironment.h"
#include "support/RecordingNamePanel.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::RequestHandler;
using Corvane::Players::IPlayerNamePanel;
using Corvane::Players::PlayerHandler;

namespace {

class PlayerLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        Platform::Engine::Reset();
        Platform::LogSink::Clear();
        Platform::SocialNetwork::Release();
        Platform::SocialNetwork::AnswerInitAtOnce(true);
        transport = std::make_shared<Platform::CurlHttpTransport>();
        env.Start(transport);
        env.Config().SecondsToTimeout = TestSupport::ServerAnswerSeconds;
        RequestHandler::UrlPrefix = server.BaseUrl();
        Platform::PlayerPrefs::SetStore(prefs);
        PlayerHandler::KeyStore = &keys;
        panelSlot.emplace(IPlayerNamePanel::Current, &panel);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        panelSlot.reset();
        PlayerHandler::KeyStore = nullptr;
        PlayerHandler::TestNameEnabled = false;
        PlayerHandler::SetUniqueDeviceId("");
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::DeviceInfo::Release();
        Platform::SocialNetwork::Release();
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return TestSupport::RunFramesUntil(*transport, done, maxFrames);
    }

    // A device starts the game: a handler on a kept object, as the boot scene has it.
    PlayerHandler* Start(const std::string& systemIdentifier) {
        Platform::DeviceInfo::SetDeviceUniqueIdentifier(systemIdentifier);
        auto* object = Platform::GameObject::Create("PlayerHandler");
        auto* handler = object->AddComponent<PlayerHandler>();
        loaded = 0;
        delayed = 0;
        handler->OnPlayerLoaded.Register({this, &PlayerLoadingTest::CountLoaded});
        handler->OnPlayerLoadedDelayed.Register({this, &PlayerLoadingTest::CountDelayed});
        return handler;
    }
    void CountLoaded() {
        ++loaded;
        delayedBeforeLoaded = delayed > 0;
    }
    void CountDelayed() { ++delayed; }

    TestSupport::DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    std::shared_ptr<Platform::MemoryPreferenceStore> prefs = std::make_shared<Platform::MemoryPreferenceStore>();
    Platform::MemorySecureKeyStore keys;
    TestSupport::RecordingNamePanel panel;
    std::optional<Corvane::Util::ScopedSlot<IPlayerNamePanel*>> panelSlot;
    int loaded = 0;
    int delayed = 0;
    bool delayedBeforeLoaded = false;
};

TEST_F(PlayerLoadingTest, AnEmptyDeviceIsAskedANameCreatesThePlayerAndLoadsItAgainOnTheNextStart) {
    PlayerHandler* handler = Start("system-id-1");
    EXPECT_EQ(keys.Get("uid"), "system-id-1");
    EXPECT_EQ(PlayerHandler::UniqueDeviceId(), "system-id-1");

    Corvane::App::PlayerHandlerLoader loader(handler);
    std::optional<bool> finished;
    loader.LoadPlayer([&](bool f) { finished = f; });
    ASSERT_TRUE(RunUntil([&] { return panel.Opens > 0; }));
    EXPECT_EQ(loaded, 0);
    // The name panel is not left under the loading overlay.
    EXPECT_GT(env.Services.Shows, 0);
    EXPECT_EQ(env.Services.Shows, env.Services.Hides);

    // A second press while the request runs sends nothing more.
    panel.Confirm("Grim");
    panel.Confirm("Grim");
    ASSERT_TRUE(RunUntil([&] { return delayed > 0; }));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(delayed, 1);
    EXPECT_FALSE(delayedBeforeLoaded);
    EXPECT_EQ(finished, false);
    EXPECT_EQ(panel.Closes, 1);
    EXPECT_TRUE(Platform::LogSink::Contains("Successfully created new player"));
    ASSERT_TRUE(handler->PlayerLoaded());
    EXPECT_EQ(handler->Player->Name, "Grim");
    EXPECT_TRUE(handler->Player->FinishedOptionalNodeTutorial);
    EXPECT_TRUE(handler->Player->Bosses.empty());
    EXPECT_TRUE(env.Services.NoPopups());
    // Every show of the loading overlay on the new player's road has its hide.
    EXPECT_EQ(env.Services.Shows, env.Services.Hides);
    const std::string id = handler->Player->Id;
    ASSERT_FALSE(id.empty());

    // Restart: a new handler finds the identity in the key store and the server the player.
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    PlayerHandler* second = Start("system-id-changed");
    EXPECT_EQ(PlayerHandler::UniqueDeviceId(), "system-id-1");
    const int shows = env.Services.Shows;
    second->Init();
    ASSERT_TRUE(RunUntil([&] { return delayed > 0; }));
    EXPECT_EQ(second->Player->Id, id);
    EXPECT_EQ(panel.Opens, 1);
    // And on the returning player's road.
    EXPECT_GT(env.Services.Shows, shows);
    EXPECT_EQ(env.Services.Shows, env.Services.Hides);
}

TEST_F(PlayerLoadingTest, ATakenNameShowsTheRepeatedNamePopupAndAsksAgain) {
    env.Services.TextsLoaded = true;
    env.Services.Texts = {{"RepeatedNamePopupTitle", "Name taken"},
                          {"RepeatedNamePopupDescription", "Choose another name"},
                          {"GenericOk", "OK"}};
    PlayerHandler* first = Start("device-a");
    first->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 1; }));
    panel.Confirm("Grim");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    Platform::Object::DestroyImmediate(first->GetGameObject());
    keys.Delete("uid");

    PlayerHandler* handler = Start("device-b");
    handler->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 2; }));
    panel.Confirm("Grim");
    ASSERT_TRUE(RunUntil([&] { return env.Services.OpenPopups() == 1; }));
    const auto& popup = env.Services.Popups.back();
    EXPECT_EQ(popup.Title, "Name taken");
    EXPECT_EQ(popup.Text, "Choose another name");
    EXPECT_EQ(popup.Button, "OK");
    EXPECT_FALSE(popup.ForceAboveAll);
    EXPECT_TRUE(popup.CheckCanOpen);
    EXPECT_EQ(loaded, 0);

    // Until the popup is closed, a confirmation sends nothing.
    panel.Confirm("Other");
    env.Services.Press(0);
    EXPECT_EQ(env.Services.OpenPopups(), 0u);
    EXPECT_EQ(panel.Clears, 1);
    panel.Confirm("Vex");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    EXPECT_EQ(handler->Player->Name, "Vex");
}

// Mend: when the popup handler refuses the repeated-name popup, the panel takes a new name at once
// instead of leaving the player with a panel that never answers.
TEST_F(PlayerLoadingTest, ARefusedRepeatedNamePopupStillLetsThePlayerTryAnotherName) {
    PlayerHandler* first = Start("device-a");
    first->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 1; }));
    panel.Confirm("Grim");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    Platform::Object::DestroyImmediate(first->GetGameObject());
    keys.Delete("uid");

    env.Services.RefuseCheckedPopups = true;
    PlayerHandler* handler = Start("device-b");
    handler->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 2; }));
    panel.Confirm("Grim");
    ASSERT_TRUE(RunUntil([&] { return panel.Clears == 1; }));
    panel.Confirm("Vex");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    EXPECT_EQ(handler->Player->Name, "Vex");
}

// A handler destroyed while its load is on the wire is never reached by the answer, and leaves no
// listener on the name panel.
TEST_F(PlayerLoadingTest, AHandlerDestroyedWhileLoadingIsNeverCalledBack) {
    PlayerHandler* handler = Start("device-c");
    handler->Init();
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(panel.Opens, 0);
    EXPECT_EQ(PlayerHandler::Instance(), nullptr);

    PlayerHandler* second = Start("device-c");
    second->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 1; }));
    Platform::Object::DestroyImmediate(second->GetGameObject());
    panel.Confirm("Grim");
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(loaded, 0);
}

// Safety: the built-in test name is an ordinary name unless a developer build enables it.
TEST_F(PlayerLoadingTest, TheTestNameIsAnOrdinaryNameUnlessEnabled) {
    PlayerHandler* handler = Start("device-d");
    prefs->SetInt("keep", 1);
    handler->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 1; }));
    panel.Confirm("DofeGiruhoja");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    EXPECT_EQ(handler->Player->Name, "DofeGiruhoja");
    EXPECT_TRUE(prefs->HasKey("keep"));
    EXPECT_EQ(handler->_facebookTestName, "dofegiruhoja");
}

class FakeNews final : public Corvane::Players::IPlayerNewsEvents {
public:
    Callback<>& GuildInviteUpdatedPlayer() override { return invites; }
    Callback<>& PlayerRequestToGuild() override { return requests; }
    Callback<> invites{1, false};
    Callback<> requests{1, false};
};

// Mend: the handler listens to the news poll once, however often the player is loaded again, and
// stops when it is destroyed.
TEST_F(PlayerLoadingTest, NewsEventsAreListenedToOnceAcrossReloads) {
    FakeNews news;
    Corvane::Util::ScopedSlot newsSlot(Corvane::Players::IPlayerNewsEvents::Current, &news);
    PlayerHandler* handler = Start("device-n");
    handler->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 1; }));
    panel.Confirm("Newsreader");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    handler->GetPlayer();
    ASSERT_TRUE(RunUntil([&] { return loaded == 2; }));

    int invitesUpdated = 0, requestsUpdated = 0;
    struct Count {
        int* N;
        void operator()() const { ++*N; }
    } onInvites{&invitesUpdated}, onRequests{&requestsUpdated};
    handler->OnGuildInviteUpdated.Register(&onInvites);
    handler->OnPlayerRequestToGuildUpdated.Register(&onRequests);
    news.invites.Call();
    news.requests.Call();
    ASSERT_TRUE(RunUntil([&] { return invitesUpdated > 0 && requestsUpdated > 0; }));
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(invitesUpdated, 1);
    EXPECT_EQ(requestsUpdated, 1);
    EXPECT_TRUE(handler->Player->GuildInvite.empty());
    EXPECT_TRUE(env.Services.NoPopups());

    Platform::Object::DestroyImmediate(handler->GetGameObject());
    news.invites.Call();
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(invitesUpdated, 1);
    newsSlot.Restore();
}

// A boot answer that does not decode ends the loading with the named error "EPRP" (the pipeline logs
// only when verbose); a stored player whose mode record is negated or held at the int32 limit ends it
// with the same error and the field logged, never the loading screen for good.
TEST_F(PlayerLoadingTest, AnUndecodableBootAnswerOrAHostileModeRecordEndsInANamedError) {
    for (const char* fault : {"garbage", "nil"}) {
        SCOPED_TRACE(fault);
        env.Services.GenericErrors.clear();
        Platform::LogSink::Clear();
        ASSERT_EQ(server.Control("next", fault).Status, 200);
        PlayerHandler* handler = Start(std::string("device-boot-") + fault);
        handler->Init();
        ASSERT_TRUE(RunUntil([&] { return !env.Services.GenericErrors.empty(); }));
        EXPECT_EQ(env.Services.GenericErrors, std::vector<std::string>({"EPRP"}));
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(panel.Opens, 0);
        Platform::Object::DestroyImmediate(handler->GetGameObject());
    }

    PlayerHandler* handler = Start("device-mode");
    handler->Init();
    ASSERT_TRUE(RunUntil([&] { return panel.Opens == 1; }));
    panel.Confirm("Contender");
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    TestSupport::DevServerClient client{server};
    auto stored = client.Load(PlayerHandler::UniqueDeviceId());
    ASSERT_TRUE(stored);
    struct Row {
        const char* field;
        std::function<void(POCO::Multiplayer::MultiplayerData&)> spoil;
    };
    const Row rows[] = {
        {"PlayerModel.MultiplayerData.League = -5", [](auto& m) { m.League = -5; }},
        {"PlayerModel.MultiplayerData.Experience = 2147483647", [](auto& m) { m.Experience = 2147483647; }},
        {"PlayerModel.MultiplayerData.Minions[0].Level = -1",
         [](auto& m) {
             auto minion = std::make_shared<POCO::Multiplayer::Minion>();
             minion->Level = -1;
             m.Minions.emplace().push_back(minion);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        env.Services.GenericErrors.clear();
        Platform::LogSink::Clear();
        auto hostile = std::make_shared<POCO::PlayerModel>(*stored);
        hostile->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        hostile->MultiplayerData->League = 1;
        row.spoil(*hostile->MultiplayerData);
        ASSERT_EQ(server.StorePlayer(*hostile), 200);
        handler->GetPlayer();
        ASSERT_TRUE(RunUntil([&] { return !env.Services.GenericErrors.empty(); }));
        EXPECT_EQ(env.Services.GenericErrors, std::vector<std::string>({"EPRP"}));
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, row.field));
        EXPECT_EQ(loaded, 1) << "the hostile record is not loaded";
    }
}

}  // namespace
