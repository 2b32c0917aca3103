#pragma once

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "ui/CVUIState.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"

namespace TestSupport {

// The lair's whole-game tests stand on what the game installs: the content read from its shipped
// root, a configuration holder with its authored assets, as the start-up makes it, and the player's
// current boss. The scenes a test builds go with it, as does any touch it left down.
class ShippedLairFixture : public MapScreenOn<GameFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        if (HasFatalFailure()) return;
        Platform::AssetLoader::ResetContentRoot();
        Corvane::Game::GameScenes::Release();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        ASSERT_TRUE(holder->LoadAuthored());
        handler->Player->SetCurrentBoss(boss);
    }
    void TearDown() override {
        Platform::UI::TouchDriver::Reset();
        MapScreenOn::TearDown();
        Corvane::Game::GameScenes::Release();
    }

    // The shipped lair scene on the shipped playthroughs, shown.
    void BuildShippedLair() {
        ASSERT_TRUE(ConfigureShippedPlaythroughs(*holder));
        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        Step(10);
        ASSERT_NE(Corvane::UI::CVUIState::CurrentState(), nullptr);
    }
    // A tap on the object named `button`, which shows `screen`.
    void OpenScreen(const char* button, Corvane::UI::CVUIPanelType screen) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(button)).Reached) << button;
        Step(30);
        ASSERT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, screen) << button;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

}  // namespace TestSupport
