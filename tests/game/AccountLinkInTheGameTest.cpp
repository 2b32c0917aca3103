// The account-link popup as the game opens it from its settings: the shipped bundle through the
// game's own content source and template types, with its labels from the player's links.

#include <gtest/gtest.h>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "game/GameScenes.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/PreLoadNameInputPanel.h"
#include "social/settings/AccountLinkButtonPanel.h"
#include "social/settings/AccountLinkPanel.h"
#include "support/GameFixture.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Social::AccountLinkPanel;

// Gives each test the shipped bundles, a popup handler, a known player with a Facebook link, and a
// two-entry text table. The tests open the panel by different routes and then pump frames until it
// is the current popup.
class AccountLinkInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetLoader::ResetContentRoot();
        // The game's bundles, as the boot opens them: the shipped manifest and bundle table.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        // The bundle set-up was started as a task, so it advances only while frames are pumped. It
        // gets four frames before the manifest is checked.
        Pump(4);
        // A fatal failure here leaves popups and players null. GoogleTest then skips the test body
        // but still runs TearDown, which therefore uses neither pointer.
        ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedManifestCorrectly);
        // Drops what the bundle set-up logged, so that a later count of errors covers only what
        // follows.
        Platform::LogSink::Clear();
        popups = Platform::GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        // A non-empty id stands for a player the server knows; the name-panel test clears it to
        // get the opposite case.
        players->Player->Id = "me";
        // Only the Facebook link is filled in here, which is why the first test expects a logout
        // text for Facebook and a login text for Google.
        players->Player->FacebookId = "fb-1";
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"AccountLinkLogoutFacebook", "Log out of Facebook"}, {"AccountLinkLoginGoogle", "Google login"}};
        Corvane::Localization::LocalizationUtil::Main = table;
    }
    // The engine is reset first, while the text table and the assets its objects may use still
    // exist. The base fixture is torn down after them.
    void TearDown() override {
        Platform::Engine::Reset();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Assets::CVAssetManager::Release();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    // Steps the engine and then the bundle requests, once per frame. Stepping alone would leave
    // out UpdateRequests, which the loading of bundles relies on here.
    static void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Corvane::Assets::AssetBundleUtil::UpdateRequests();
        }
    }
    // Joins the logged errors, one per line, for use in failure messages; entries of other levels
    // are left out, and the result is empty when there are none.
    static std::string Errors() {
        std::string all;
        for (const auto& entry : Platform::LogSink::Entries()) {
            if (entry.Level == Platform::LogLevel::Error) all += entry.Message + "\n";
        }
        return all;
    }

    // Both pointers refer to components of engine objects and do not own them, so they must not be
    // used after the engine's reset in TearDown.
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
};

// What the settings popup's account button calls.
TEST_F(AccountLinkInTheGameTest, TheSettingsAccountButtonOpensTheShippedAccountLinkPanel) {
    AccountLinkPanel::OpenFromSettings();
    AccountLinkPanel* panel = nullptr;
    // Opening takes a varying number of frames, so the loop stops at the first one that shows the
    // panel and gives up after 120. The cast gives null both for no popup and for a popup of
    // another type, so either keeps the loop going.
    for (int frame = 0; frame < 120 && panel == nullptr; ++frame) {
        Pump(1);
        panel = dynamic_cast<AccountLinkPanel*>(popups->CurrentPopup());
    }
    ASSERT_NE(panel, nullptr) << Errors();
    EXPECT_FALSE(panel->NewPlayer);
    ASSERT_NE(panel->FacebookLabel.Get(), nullptr);
    EXPECT_EQ(panel->FacebookLabel->Text(), "Log out of Facebook");
    ASSERT_NE(panel->GoogleLabel.Get(), nullptr);
    EXPECT_EQ(panel->GoogleLabel->Text(), "Google login");
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u) << Errors();
}

// At first start the name panel shows the account-link button beside itself: its press opens the
// account-link popup for a player the server does not know yet.
TEST_F(AccountLinkInTheGameTest, TheFirstStartsNamePanelsAccountButtonOpensTheAccountLinkPanel) {
    // Must happen before the popup opens: the empty id is what the NewPlayer check at the end
    // depends on.
    players->Player->Id.clear();
    const Platform::SceneTemplate* shipped = Corvane::Game::GameScenes::Template("boot/PreLoadNameInput");
    ASSERT_NE(shipped, nullptr);
    // Puts the shipped panel into the scene; the instance is asked for only after a frame has run.
    shipped->Instantiate(nullptr);
    Pump(1);
    auto* names = Corvane::Lair::PreLoadNameInputPanel::Instance();
    ASSERT_NE(names, nullptr);
    auto* button = dynamic_cast<Corvane::Social::AccountLinkButtonPanel*>(names->accountlinkButton.Get());
    ASSERT_NE(button, nullptr) << "the shipped name panel names its account-link button";
    names->OpenPanel();
    Pump(5);
    EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());
    // The tap goes through the touch driver instead of calling the button directly. Asserting
    // Reached makes a button that cannot be hit fail here, and not as a panel missing after 120
    // frames.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("AccountLinkButton")).Reached);
    AccountLinkPanel* panel = nullptr;
    for (int frame = 0; frame < 120 && panel == nullptr; ++frame) {
        Pump(1);
        panel = dynamic_cast<AccountLinkPanel*>(popups->CurrentPopup());
    }
    ASSERT_NE(panel, nullptr) << Errors();
    EXPECT_TRUE(panel->NewPlayer);
}

}  // namespace
