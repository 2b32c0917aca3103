#pragma once

#include <gtest/gtest.h>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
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
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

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

    // What every test of the mode's road stands on: the configuration bundles open, the development
    // server up and the boot's machine in the lair.
    void StartOnTheServerInTheLair() {
        ASSERT_TRUE(OpenContentBundles(*holder));
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        ASSERT_NO_FATAL_FAILURE(StandTheBootsMachineInTheLair());
    }

    // The player `id` holding `mode` in the game, as its loading leaves it (the mode inventory
    // converted from it); the first time, also what the start-up does for a loaded player: its
    // services added, its loaded event, the bundles' table and the main bundles open (the health
    // bars' among them) and every configuration asset cached (the minions' models the arena shows).
    void LoadIntoTheGame(const std::string& id, const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& mode) {
        handler->Player->Id = id;
        handler->Player->MultiplayerData = mode;
        ASSERT_NE(Corvane::Players::IMultiplayerRewards::Current, nullptr);
        handler->Player->MultiplayerInventory = Corvane::Players::IMultiplayerRewards::Current->GetMultiplayerMinions(mode);
        ASSERT_TRUE(handler->Player->MultiplayerInventory);
        if (playerServicesAdded) return;
        playerServicesAdded = true;
        ASSERT_NE(Corvane::App::PlayerHandlerLoader::AddPlayerServices, nullptr);
        Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
        handler->OnPlayerLoaded.Call();
        handler->StartCoroutine(Corvane::Assets::AssetBundleUtil::Init());
        ASSERT_TRUE(session.RunUntil([] { return Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; }, 300));
        bool mainBundles = false;
        Corvane::Assets::CVAssetManager::SetupMainBundles([&mainBundles] { mainBundles = true; });
        ASSERT_TRUE(session.RunUntil([&mainBundles] { return mainBundles; }, 600)) << "the main bundles open";
        Corvane::Util::Alias::InitCacheAllAssets();
    }

    bool InScene(Corvane::UI::CVUIPanelType scene) const {
        return machine->CurrentState && machine->CurrentState->State == scene && !machine->IsAnimating();
    }
    // The mode's lair entered as the lair's mode button enters it (from the lair, which the machine
    // goes back to first when it stands elsewhere), until its home has opened.
    void EnterTheModesLair() {
        using Corvane::UI::CVUIPanelType;
        if (!InScene(CVUIPanelType::LairSceneState)) {
            machine->OpenState(CVUIPanelType::LairSceneState);
            ASSERT_TRUE(session.RunUntil([this] { return InScene(CVUIPanelType::LairSceneState); }, 900)) << "back in the lair";
        }
        machine->OpenState(CVUIPanelType::Multiplayer_LairSceneState);
        ASSERT_TRUE(session.RunUntil([this] {
            const Corvane::UI::CVUIState* current = Corvane::UI::CVUIState::CurrentState();
            return InScene(CVUIPanelType::Multiplayer_LairSceneState) && current != nullptr && current->Type == CVUIPanelType::Multiplayer_HomeState &&
                   !current->HasRunningTasks();
        }, 900)) << "the mode's lair opens on its home";
    }

    // The popup of that class if it is up and done opening.
    template <class P>
    static P* Shown() {
        Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
        if (popups == nullptr || popups->IsAnimating()) return nullptr;
        return dynamic_cast<P*>(popups->CurrentPopup());
    }

    DevServerSession session;
    DevServerClient client{session.server};
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    bool playerServicesAdded = false;
    const Corvane::Multiplayer::GameType previousGameType = Corvane::Multiplayer::MultiplayerGameplayManager::CurrentGameType;
};

}  // namespace TestSupport
