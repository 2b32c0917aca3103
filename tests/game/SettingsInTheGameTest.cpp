// The settings as the game installs and lays them out: the lair's settings button opens the popup
// from its bundle, the language list switches the game to French and back through the content's text
// tables, and the account's language goes to the server each time.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/NetworkConfiguration.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "app/assets/AssetBundleUtil.h"
#include "social/settings/DownloadProfilePopup.h"
#include "social/settings/GameSettingsPopup.h"
#include "support/GameFixture.h"
#include "support/LairSettingsDriver.h"
#include "support/MapScreenFixture.h"
#include "support/PipelineEnvironment.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Corvane::Social::Settings::GameSettingsPopup;

// Plays the lair's settings through the built scene, with a fake transport in place of the server
// and a driver doing the taps. SetUp starts the pipeline, loads the authored configuration and
// then builds the lair; TearDown undoes this. The tests wait through the driver or Until, which
// steps frames and answers language requests as they appear, then read the open popup, the stored
// preferences and the sent requests. Preferences, texts and the download profile are reached
// through static members that outlive a single test, so they are set or released around each use.
class SettingsInTheGameTest : public TestSupport::MapScreenOn<TestSupport::GameFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::SetStore(nullptr);
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        Platform::AssetLoader::ResetContentRoot();
        Corvane::Game::GameScenes::Release();
        // The pipeline's holder takes the content's authored assets too.
        holder = Corvane::Util::Alias::Holder.Get();
        ASSERT_TRUE(holder->LoadAuthored());
        handler->Player->SetCurrentBoss(boss);
        // No asset server: the bundles are read from the content folder.
        if (auto network = holder->Get<Corvane::Network::NetworkConfiguration>()) network->AssetBundleDevServerBaseUrl.clear();
        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        ASSERT_TRUE(driver.LoadContentTexts());
        Step(10);
    }
    // gtest calls TearDown even when a fatal failure ended SetUp early, so these calls can meet a
    // pipeline or a scene that was never started.
    void TearDown() override {
        Platform::Engine::Reset();
        env.Stop();
        MapScreenOn::TearDown();
        Corvane::Game::GameScenes::Release();
        LocalizationUtil::Release();
        Platform::PlayerPrefs::Release();
    }
    // Checks done before each frame and once more after the last, so a limit of 300 gives at most
    // 300 steps and 301 checks, and a limit of 0 checks once without stepping.
    bool Until(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            // The account's language is taken each time; the lair's other requests wait.
            for (std::size_t n = 0; n < transport->SentCount(); ++n) {
                if (transport->SentAt(n).Data().Url != "http://game.test/api/player/update_language") continue;
                // Each frame scans again from request 0. The index is remembered because a request
                // already answered may not report IsDone yet, and it must not be answered twice.
                if (transport->SentAt(n).IsDone() || answered_.count(n) > 0) continue;
                answered_.insert(n);
                transport->Answer(n, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
            }
            Step();
        }
        return done();
    }
    std::vector<std::string> LanguagesSent() const {
        std::vector<std::string> sent;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            const auto& data = transport->SentAt(i).Data();
            if (data.Url != "http://game.test/api/player/update_language") continue;
            const std::string body(data.Body.begin(), data.Body.end());
            // MessagePack writes a string's characters as plain bytes, so the language name can be
            // searched for in the body without decoding it. A body with neither name is returned
            // whole and shows up in the failed comparison.
            sent.push_back(body.find("French") != std::string::npos ? "French" : body.find("English") != std::string::npos ? "English" : body);
        }
        return sent;
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::set<std::size_t> answered_;
    // The driver waits through this fixture's Until, so language requests are also answered while
    // it waits for a popup or a switch. The lambda holds this; the driver is a member and lives no
    // longer than the fixture.
    TestSupport::LairSettingsDriver driver{[this](const std::function<bool()>& done, int frames) { return Until(done, frames); }};
};

TEST_F(SettingsInTheGameTest, TheLairsSettingsSwitchTheLanguageToFrenchAndBack) {
    GameSettingsPopup* settings = driver.OpenFromLair();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->LanguageLocalizeLabel->DesiredKey, "GenericEnglishKey");
    EXPECT_EQ(settings->LanguageLocalizeLabel->Label->Text(), "English");

    ASSERT_TRUE(driver.SwitchLanguage(SystemLanguage::French));
    EXPECT_EQ(settings->LanguageLocalizeLabel->DesiredKey, "GenericFrenchKey");
    EXPECT_EQ(settings->LanguageSprite->SpriteName, "French-Flag");
    EXPECT_EQ(settings->LanguageLocalizeLabel->Label->Text(), "Français");
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("SettingsPopupTitle"), "Paramètres");
    // The number is written out rather than cast from SystemLanguage::French, so a change in what
    // is stored for French shows up here.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("system_language"), 14);

    ASSERT_TRUE(driver.SwitchLanguage(SystemLanguage::English));
    EXPECT_EQ(settings->LanguageLocalizeLabel->Label->Text(), "English");
    // The comparison is exact in order and number: one request for each switch. A further one sent
    // while the popup opened would fail it.
    EXPECT_EQ(LanguagesSent(), (std::vector<std::string>{"French", "English"}));

    ASSERT_TRUE(driver.Close());
    EXPECT_EQ(Corvane::UI::PopupHandler::Instance()->OpenCount(), 0u);
}

// The settings' download choice: its button opens the choice, each option's generic button names its
// choice to the popup, which takes it at once (stored and current) and moves the check mark to it; the
// single button closes it with the last choice kept.
TEST_F(SettingsInTheGameTest, TheDownloadChoicesOptionsEachTakeTheirProfileAndMoveTheCheckMark) {
    using Corvane::Assets::AssetBundleUtil;
    using Corvane::Assets::AssetDownloadProfile;
    using Corvane::Social::Settings::DownloadProfilePopup;
    // Set before the popup opens, because the first check expects the mark on the current profile.
    AssetBundleUtil::DownloadProfile = AssetDownloadProfile::SmallAndFrequent;
    ASSERT_NE(driver.OpenFromLair(), nullptr);
    ASSERT_TRUE(driver.TapInTop("DownloadProfileButton"));
    ASSERT_TRUE(Until([] { return TestSupport::LairSettingsDriver::Top<DownloadProfilePopup>() != nullptr; }, 300)) << "the choice opens";
    DownloadProfilePopup* choice = TestSupport::LairSettingsDriver::Top<DownloadProfilePopup>();
    ASSERT_EQ(choice->Checkboxes.size(), 3u);
    const auto marked = [choice] {
        std::vector<bool> shown;
        for (const auto& mark : choice->Checkboxes) shown.push_back(mark.Get() != nullptr && mark->ActiveSelf());
        return shown;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false})) << "the current profile is marked as it opens";
    struct Row {
        const char* Option;
        AssetDownloadProfile Profile;
        std::vector<bool> Marks;
    };
    // The third row returns to the first choice, so the mark moves both ways and the last choice
    // differs from the profile set at the start. The check after closing can then tell a kept
    // choice from a reset one.
    for (const Row& row : {Row{"Options/BigAndInfrequent", AssetDownloadProfile::BigAndInfrequent, {false, true, false}},
                           Row{"Options/SmallAndFrequent", AssetDownloadProfile::SmallAndFrequent, {true, false, false}},
                           Row{"Options/BigAndInfrequent", AssetDownloadProfile::BigAndInfrequent, {false, true, false}}}) {
        SCOPED_TRACE(row.Option);
        ASSERT_TRUE(driver.TapInTop(row.Option));
        Step(2);
        EXPECT_EQ(AssetBundleUtil::DownloadProfile, row.Profile);
        // The fallback of -1 keeps a missing entry from reading as a profile's number.
        EXPECT_EQ(Platform::PlayerPrefs::GetInt("downloadProfile", -1), static_cast<int>(row.Profile));
        EXPECT_EQ(marked(), row.Marks);
    }
    ASSERT_TRUE(driver.TapInTop("SingleButton/Ok"));
    ASSERT_TRUE(Until([] { return TestSupport::LairSettingsDriver::Top<DownloadProfilePopup>() == nullptr; }, 300)) << "its button closes it";
    EXPECT_EQ(AssetBundleUtil::DownloadProfile, AssetDownloadProfile::BigAndInfrequent) << "the last choice is kept";
    // The profile is static, so the value this test began with is put back for tests that run
    // later in the same process.
    AssetBundleUtil::DownloadProfile = AssetDownloadProfile::SmallAndFrequent;
}

}  // namespace
