#pragma once

#include <gtest/gtest.h>

#include <type_traits>

#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "ui/CVUIState.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/LairSettingsDriver.h"
#include "support/MapScreenFixture.h"
#include "support/ScriptedGameFixture.h"

namespace TestSupport {

// The whole-game tests of the lair and its screens stand on what the game installs: the content read
// from its shipped root, a configuration holder as the start-up makes it (the scripted pipeline's own
// where the test runs on one), and the player's current boss. A test loads the holder's content it
// needs. What a test's scenes and screens leave goes with it: any touch still down, the level and
// locations the map chose, the scenes it built, the bundles it opened, the text table and the
// application's state.
template <class Pipeline>
class ShippedScenesOn : public MapScreenOn<Pipeline> {
protected:
    void SetUp() override {
        MapScreenOn<Pipeline>::SetUp();
        if (this->HasFatalFailure()) return;
        Platform::AssetLoader::ResetContentRoot();
        Corvane::Game::GameScenes::Release();
        if constexpr (std::is_base_of_v<ScriptedGameFixture, Pipeline>) {
            holder = Corvane::Util::Alias::Holder.Get();
            ASSERT_NE(holder, nullptr) << "the pipeline installs the configuration holder";
        } else {
            holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
            Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        }
        this->handler->Player->SetCurrentBoss(this->boss);
    }
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        Corvane::Level::LevelManager::NextLocation = nullptr;
        MapScreenOn<Pipeline>::TearDown();
        Corvane::Game::GameScenes::Release();
        Corvane::Assets::CVAssetManager::Release();
        if (loadedTheGamesTexts) {
            // The table, its fonts and its listeners, from the core's text lookup too.
            Corvane::Localization::LocalizationUtil::Release();
            Corvane::Localization::LocalizationUtil::CacheMainTable();
            Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(nullptr);
            Corvane::Assets::AssetBundleUtil::Release();
        }
        Corvane::Localization::LocalizationUtil::Main.reset();
        Platform::Application::Release();
    }

    // The shipped lair scene on the shipped playthroughs, shown.
    void BuildShippedLair() {
        ASSERT_TRUE(ConfigureShippedPlaythroughs(*holder));
        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        this->Step(10);
        ASSERT_NE(Corvane::UI::CVUIState::CurrentState(), nullptr);
    }
    // A tap on the object named `button`, which shows `screen`.
    void OpenScreen(const char* button, Corvane::UI::CVUIPanelType screen) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(button)).Reached) << button;
        this->Step(30);
        ASSERT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, screen) << button;
    }

    // The game's own texts and fonts as the start-up loads them: the shipped language list, then the
    // saved language's table from the content's bundles.
    void LoadTheGamesTexts() {
        loadedTheGamesTexts = true;
        LairSettingsDriver driver([this](const std::function<bool()>& done, int frames) {
            for (int i = 0; i < frames; ++i) {
                if (done()) return true;
                this->Step(1);
            }
            return done();
        });
        ASSERT_TRUE(driver.LoadContentTexts());
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    bool loadedTheGamesTexts = false;
};

// The lair's whole-game tests on the plain game: the holder with its authored assets.
class ShippedLairFixture : public ShippedScenesOn<GameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(holder->LoadAuthored());
    }
};

}  // namespace TestSupport
