#pragma once

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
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

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

}  // namespace TestSupport
