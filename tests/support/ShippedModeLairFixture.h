#pragma once

#include <gtest/gtest.h>

#include "app/assets/CVAssetManager.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "pvp/match/GameType.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"

namespace TestSupport {

// The mode lair's whole-game tests: the shipped lair against a development server of their own, the
// player's handler and the configuration holder kept across scenes as the boot keeps them. A test
// ends out of the arena or the mode's lair, as the game leaves them, with what its matches left for
// the run (the arena's match and outcome, the opponents, the results, the chest won and the chests'
// state, the pool, the game type) forgotten, so that the next test meets none of it.
class ShippedModeLairFixture : public ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::Object::DontDestroyOnLoad(handler->GetGameObject());
        Platform::Object::DontDestroyOnLoad(holder->GetGameObject());
    }
    void TearDown() override {
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
        EXPECT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        using Manager = Corvane::Multiplayer::MultiplayerGameplayManager;
        Corvane::Game::ArenaScene::Match.reset();
        Corvane::Game::BattleOutcome::Reset();
        Manager::CurrentOpponent.reset();
        Manager::NextOpponent.reset();
        Manager::QuickPlayOpponents.clear();
        Manager::LastQuickplayResult.reset();
        Manager::LastChampionshipResult.reset();
        Manager::CurrentGameType = previousGameType;
        Corvane::Multiplayer::LeagueUtil::ChestWon.reset();
        Corvane::Multiplayer::MultiplayerPool::Release();
        Corvane::Multiplayer::ChestGUIUtil::Reset();
        session.Stop();
        ShippedLairFixture::TearDown();
        // The arena's bundles a match opened are the run's asset manager's: a later test starts afresh.
        Corvane::Assets::CVAssetManager::Release();
    }

    // The boot's state machine, kept across scenes as the boot keeps it, standing in the lair's scene
    // state, so that the mode's lair is entered through its transition; it exists before the player
    // loads, as the tutorial manager listens to it from then on.
    void StandTheBootsMachineInTheLair() {
        const Platform::SceneTemplate* boot = Corvane::Game::GameScenes::Template("boot/UIStateMachine");
        ASSERT_NE(boot, nullptr);
        Platform::GameObject* machineObject = boot->Instantiate();
        Platform::Object::DontDestroyOnLoad(machineObject);
        machine = machineObject->GetComponent<Corvane::UI::CVUIStateMachine>();
        ASSERT_NE(machine, nullptr);
        ASSERT_EQ(Corvane::UI::CVUIStateMachine::Instance(), machine);
        Platform::GameObject* lair = Platform::GameObject::Find("Lair");
        ASSERT_NE(lair, nullptr);
        machine->CurrentState = lair->GetComponent<Corvane::UI::CVUISceneState>();
        Corvane::Game::GameScenes::Register();
    }

    DevServerSession session;
    DevServerClient client{session.server};
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    const Corvane::Multiplayer::GameType previousGameType = Corvane::Multiplayer::MultiplayerGameplayManager::CurrentGameType;
};

}  // namespace TestSupport
