// A bundle the development server sends two bytes a second, asked for through the game's asset
// manager with the shipped popup handler up: the download's deadline ends it, and the game's own
// connection error popup comes up, whose retry fetches the bundle whole and hands it to its asker.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "platform/device/Application.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::CVAssetManager;

class TrickledBundleInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        // The device's own bundle cache, empty: every bundle comes over the wire.
        cache = std::filesystem::temp_directory_path() / ("tf-trickle-" + std::to_string(getpid()));
        std::filesystem::remove_all(cache);
        std::filesystem::create_directories(cache);
        Platform::Application::SetPersistentDataPath(cache.string());
        loadedCorrectly = CVAssetManager::LoadedCorrectly;
        // Before the language table arrives, as at the boot: the popup speaks its English.
        CVAssetManager::LoadedCorrectly = false;
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        auto& config = session.env.Config();
        config.UseDevelopmentServer = true;
        config.AssetBundleDevServerBaseUrl = session.server.BaseUrl() + "assets/";
        // A bundle waits two seconds for its next byte, and a second more per 16 KiB it declares.
        config.SecondsToTimeout = 2;
        auto simple = Platform::SceneTemplate::Load("scenes/common", "SimplePopup");
        ASSERT_TRUE(simple) << simple.Error;
        simplePopup = simple.Asset;
        popups = Platform::GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        popups->SimplePopupTemplate = simplePopup->Prototype();
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        ASSERT_TRUE(session.RunUntil([] { return AssetBundleUtil::LoadedAssetBundleTableCorrectly; }, 600))
            << "the manifest and the table arrive from the development server";
        ASSERT_EQ(Platform::AssetBundleFetch::RemoteUrl(), session.server.BaseUrl() + "assets/Android/");
    }
    void TearDown() override {
        CVAssetManager::LoadedCorrectly = loadedCorrectly;
        session.Stop();
        GameFixture::TearDown();
        CVAssetManager::Release();
        Platform::AssetBundleFetch::Reset();
        Platform::PlayerPrefs::Release();
        Platform::Application::Release();
        std::error_code ignored;
        std::filesystem::remove_all(cache, ignored);
    }

    std::filesystem::path cache;
    TestSupport::DevServerSession session;
    std::shared_ptr<Platform::SceneTemplate> simplePopup;
    Corvane::UI::PopupHandler* popups = nullptr;
    bool loadedCorrectly = false;
};

TEST_F(TrickledBundleInTheGameTest, ATrickledDownloadEndsInTheConnectionErrorPopupWhoseRetryFetchesItWhole) {
    ASSERT_EQ(session.server.Control("next", "trickle:2").Status, 200);
    int delivered = 0;
    CVAssetManager::LoadAssetBundle("popups/multiplayergenericconfirmation", [&delivered](Corvane::Assets::LoadedBundle bundle) {
        delivered += bundle != nullptr ? 1 : 0;
    });
    Corvane::UI::GenericConfirmationPopup* popup = nullptr;
    // Frames of at most 10 ms of waiting each: the 3 seconds the pack's size allows, well within.
    ASSERT_TRUE(session.RunUntil([&] {
        popup = popups->CurrentPopup();
        return popup != nullptr && !popups->IsAnimating();
    }, 3000)) << "the trickle reaches the game's error popup";
    EXPECT_EQ(delivered, 0);
    ASSERT_TRUE(popup->PopupTitle && popup->PopupDescription);
    EXPECT_EQ(popup->PopupTitle->Text(), "Connection error");
    EXPECT_EQ(popup->PopupDescription->Text(), "There was an error downloading the necessary asset.");

    // Its one button retries; the server sends the next download whole.
    Platform::GameObject* retry = nullptr;
    for (auto* button : {popup->OkButtonBehaviour.Get(), popup->ConfirmButtonBehaviour.Get()}) {
        if (retry == nullptr && button != nullptr && button->GetGameObject()->ActiveInHierarchy()) retry = button->GetGameObject();
    }
    ASSERT_NE(retry, nullptr) << "the popup shows its retry";
    EXPECT_TRUE(Platform::UI::TouchDriver::Tap(retry).Reached);
    ASSERT_TRUE(session.RunUntil([&] { return delivered == 1; }, 600)) << "the retried download arrives";
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
}

}  // namespace
