// The settings against the development server, as the game installs and lays them out: from the
// lair, the music set to its minimum, the chat bubbles off, the game switched to French (the account's
// language follows on the server) and a feedback sent and thanked; the server keeps what it was told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "net/NetworkConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/social/FeedbackTO.h"
#include "net/service/PlayerService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpRequestData.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchDriver.h"
#include "social/settings/GameSettingsPopup.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "support/HttpStepping.h"
#include "support/LairSettingsDriver.h"
#include "support/MapScreenFixture.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PopupHandler.h"

namespace {

using ::Assets::Scripts::Service::PlayerService;
using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Platform::PlayerPrefs;

// Names the account on the server. SetUp creates the player under it and the language check loads
// it again, so the calls have to use the same string.
constexpr const char* SettingsDevice = "settings-road-device";

// Runs the popup and a live server session side by side. Tests act on the screen through the
// driver, and the session steps frames until the server's answers have come in.
class SettingsRoadTest : public TestSupport::MapScreenOn<TestSupport::GameFixture> {
protected:
    // Server first, then content, then the player, then the lair scene, which is built once the
    // local player carries its server id.
    void SetUp() override {
        MapScreenOn::SetUp();
        // A failed ASSERT in the base SetUp leaves that function but not this one, so the failure
        // has to be checked here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        // Preferences, audio, the content root and the scenes are static state that outlives a
        // test. The test's first expectations need an empty store, so all of it is reset before
        // anything is built.
        PlayerPrefs::SetStore(nullptr);
        Platform::Audio::AudioManager::Release();
        Platform::AssetLoader::ResetContentRoot();
        Corvane::Game::GameScenes::Release();
        holder = Corvane::Util::Alias::Holder.Get();
        ASSERT_TRUE(holder->LoadAuthored());
        // The bundles are read from the content folder; the server answers the game's actions.
        if (auto network = holder->Get<Corvane::Network::NetworkConfiguration>()) network->AssetBundleDevServerBaseUrl.clear();
        handler->Player->SetCurrentBoss(boss);

        bool created = false;
        // The answer comes back through the callback while RunUntil steps the session. The flag is
        // captured by reference, which holds because the wait ends inside this function.
        PlayerService::Instance()->Create(SettingsDevice, "Keeper", [&] { created = true; }, nullptr);
        ASSERT_TRUE(session.RunUntil([&] { return created; }));
        const auto stored = session.LoadPlayer(SettingsDevice);
        ASSERT_TRUE(stored && stored->Id);
        // The server hands out the id. The local player takes it over so that later requests, such
        // as the one in LastFeedback, speak of the same account.
        handler->Player->Id = *stored->Id;

        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        ASSERT_TRUE(driver.LoadContentTexts());
        // The condition is never true, so this lets 10 frames pass for the new scene to settle.
        // The result is ignored for that reason.
        session.RunUntil([] { return false; }, 10);
    }
    // The engine's objects go before the session they may still call. The statics changed by the
    // test follow, so the next test starts without French texts, stored settings or a muted
    // playlist.
    void TearDown() override {
        Platform::Engine::Reset();
        session.Stop();
        MapScreenOn::TearDown();
        Corvane::Game::GameScenes::Release();
        LocalizationUtil::Release();
        Platform::Audio::AudioManager::Release();
        PlayerPrefs::Release();
        Corvane::Level::LevelManager::EnabledChatBubbles = false;
    }

    // The feedback the server kept of this player; none when it kept nothing.
    std::shared_ptr<Corvane::Network::TO::Feedback::FeedbackTO> LastFeedback() {
        const auto body = Wire::MessagePackSerializer::Serialize<Wire::Text>(Wire::Text(handler->Player->Id));
        auto data = Platform::HttpRequestData::Post(session.server.BaseUrl() + "api/dev/last_feedback", body,
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = session.transport->Send(std::move(data));
        // An unfinished request, a status other than 200 and, below, a body that does not decode
        // all give null, so the caller needs one check for the three.
        if (!TestSupport::StepUntilDone(*session.transport, *request) || request->Status() != 200) return nullptr;
        std::shared_ptr<Corvane::Network::TO::Feedback::FeedbackTO> kept;
        const std::vector<std::uint8_t> answer = request->Body();
        if (!Wire::MessagePackSerializer::TryDeserialize<Corvane::Network::TO::Feedback::FeedbackTO>(answer, kept)) return nullptr;
        return kept;
    }

    TestSupport::DevServerSession session;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    // The driver waits through the session, so taps and server traffic advance together. The
    // lambda keeps this, which is why the fixture must outlive the driver.
    TestSupport::LairSettingsDriver driver{[this](const std::function<bool()>& done, int frames) { return session.RunUntil(done, frames); }};
};

TEST_F(SettingsRoadTest, MusicOffBubblesOffFrenchAndAFeedbackReachTheirOwners) {
    using Driver = TestSupport::LairSettingsDriver;
    Corvane::Social::Settings::GameSettingsPopup* settings = driver.OpenFromLair();
    ASSERT_NE(settings, nullptr);
    // Nothing stored yet: full volumes and bubbles on, written back.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1.0f), 1.0f);
    EXPECT_TRUE(Corvane::Level::LevelManager::EnabledChatBubbles);

    ASSERT_TRUE(driver.TapInTop("MusicMinimumButton"));
    // The fallback of -1 cannot be mistaken for the stored 0, so a key that was never written
    // fails here too.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Platform::Audio::AudioManager::PlaylistMasterVolume(), 0.0f);
    ASSERT_TRUE(driver.TapInTop("ChatBubblesToggle"));
    EXPECT_FALSE(Corvane::Level::LevelManager::EnabledChatBubbles);
    EXPECT_EQ(PlayerPrefs::GetInt("ChatBubbles_Settings", -1), 0);
    EXPECT_FALSE(settings->ChatBubblesCheckmark->Enabled());

    ASSERT_TRUE(driver.SwitchLanguage(SystemLanguage::French));
    // The language travels to the server on its own request, so the stored player is loaded again
    // and again, up to 30 times, until it shows the change.
    ASSERT_TRUE(session.RunUntil([this] {
        const auto stored = session.LoadPlayer(SettingsDevice);
        return stored && stored->Language && *stored->Language == "French";
    }, 30));

    ASSERT_TRUE(driver.TapInTop("FeedbackButton"));
    ASSERT_TRUE(session.RunUntil([] { return Driver::Top<Corvane::UI::MultilineInputPopup>() != nullptr; }, 300));
    // The spaces around the text are there on purpose: the kept message is expected without them.
    Driver::Top<Corvane::UI::MultilineInputPopup>()->MessageInput->SetValue("  The settings work  ");
    ASSERT_TRUE(driver.TapInTop("MultipleButtons/Confirm"));
    ASSERT_TRUE(session.RunUntil([] {
        // There may be no current popup between the closing input and the thanks, so both the
        // popup and its title are checked before the text is read.
        const auto* top = Corvane::UI::PopupHandler::Instance()->CurrentPopup();
        return top != nullptr && top->PopupTitle && top->PopupTitle->Text() == "Merci !";
    }, 300));
    const auto kept = LastFeedback();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Message, "The settings work");
    EXPECT_EQ(kept->PlayerId, handler->Player->Id);
}

}  // namespace
