// The mode lair's tutorials after the interface tutorial, on what the game installs and ships: the
// shipped mode lair entered against the development server, with the state machine the boot makes,
// has the tutorial manager start the quick-play lose tutorial from its shipped template for a player
// whose played list holds `Interface` (its match lost as authored, its finish recorded on the server),
// and the rematch tutorial once `LoseFight` is played (its editor steps and its rematch, won, to its
// record back home); a normal quick-play match of a player past the
// championship's tutorial starts the skip tutorial over the arena's choice screen, which records
// itself and gives the skip button its own action back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/device/NativeDialog.h"
#include "platform/device/StorePage.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/camera/Camera.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/physics/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "platform/engine/SceneManager.h"
#include "pvp/match/GameType.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/team/inventory/ItemRendererDropSpot.h"
#include "pvp/team/inventory/MergeContainerDropSpot.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "platform/ui/Widget.h"
#include "support/ArenaTeams.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ServicePipelineFixture.h"
#include "support/ShippedModeLairFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerFreeChestTutorialScript.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"
#include "tutorial/pvp/MultiplayerLoseAndRematchTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplaySkipTutorialScript.h"
#include "tutorial/pvp/MultiplayerTutorialHandDrag.h"
#include "tutorial/pvp/PreMultiplayerTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using Tutorials::MultiplayerLoseAndRematchTutorialScript;
using Tutorials::MultiplayerQuickplayLoseTutorialScript;
using Tutorials::MultiplayerQuickplaySkipTutorialScript;
using Tutorials::TutorialManager;
using UI::CVUIPanelType;
using UI::CVUIState;
using POCO::Multiplayer::Tutorial;
namespace Records = POCO::Multiplayer;

constexpr const char* Device = "pvp-quickplay-tutorials";

class PvpQuickplayTutorialsInTheGameTest : public TestSupport::ShippedModeLairFixture {
protected:
    void SetUp() override {
        ShippedModeLairFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(StartOnTheServerInTheLair());
    }

    // The player, stored on the server with the mode tutorials `playedBefore` and the party the
    // interface tutorial left (one minion on the equipped formation), loaded into the game.
    void LoadThePlayer(std::vector<Tutorial> playedBefore, int soulStones = 0) {
        const std::string id = client.Create(Device, "Tutee");
        ASSERT_FALSE(id.empty());
        auto stored = client.Load(Device);
        ASSERT_TRUE(stored);
        auto mode = TestSupport::ArenaTeam({{1, 101}}, {0}, 1);
        mode->League = 1;
        mode->Coins = soulStones;
        mode->Tutorials.emplace(std::move(playedBefore));
        stored->MultiplayerData = mode;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
        ASSERT_NO_FATAL_FAILURE(LoadIntoTheGame(id, mode));
    }
    // Every tutorial of the mode, in the order the mode plays them.
    static std::vector<Tutorial> EveryModeTutorial() {
        return {Tutorial::Initial,   Tutorial::Interface,    Tutorial::LoseFight, Tutorial::RematchFight,
                Tutorial::WinStreak, Tutorial::Championship, Tutorial::FreeChest, Tutorial::QuickplaySkip};
    }
    // The mode's home of a player who has played every mode tutorial, entered from the lair and
    // settled; none if it did not open.
    Multiplayer::MultiplayerHomePanel* AtTheHomeWithEveryModeTutorialPlayed() {
        LoadThePlayer(EveryModeTutorial());
        if (HasFatalFailure()) return nullptr;
        EnterTheModesLair();
        if (HasFatalFailure()) return nullptr;
        session.RunUntil([] { return false; }, 30);
        return Platform::Object::FindObjectOfType<Multiplayer::MultiplayerHomePanel>();
    }
    // Every lair tutorial recorded as played on the loaded player, so that none is due in the lair.
    static void FinishTheLairsTutorials(Players::Player& player) {
        for (bool Players::Player::*finished :
             {&Players::Player::FinishedWorldMapTutorial, &Players::Player::FinishedClassSkillTutorial, &Players::Player::FinishedInventoryTutorial,
              &Players::Player::FinishedCraftingTutorial, &Players::Player::FinishedRaidTutorial, &Players::Player::FinishedQuestsTutorial,
              &Players::Player::FinishedShopTutorial, &Players::Player::FinishedOptionalObjectivesTutorial, &Players::Player::FinishedGuildTutorial,
              &Players::Player::FinishedPlaythroughTutorial, &Players::Player::FinishedBossForHireTutorial}) {
            player.*finished = true;
        }
    }
    // The running tutorial's script of that class once its first step shows.
    template <class Script>
    Script* Started(int frames = 600) {
        Script* script = nullptr;
        session.RunUntil([&script] {
            script = Platform::Object::FindObjectOfType<Script>();
            return script != nullptr && script->GetCurrentStep() >= 0;
        }, frames);
        return script;
    }
    // As a finger on the running step's next button once it shows and takes presses; true once the
    // tutorial moved past the step.
    bool PressNext(Tutorials::InterfaceTutorialScript& script) {
        const int step = script.GetCurrentStep();
        Platform::GameObject* next = script.NextButton.Get();
        if (next == nullptr) return false;
        if (!session.RunUntil([&] { return next->ActiveInHierarchy() && !script.NextStepCooldownRunning(); }, 300)) return false;
        session.RunUntil([] { return false; }, 12);
        Platform::UI::TouchDriver::Tap(next);
        return session.RunUntil([&] { return script.GetCurrentStep() != step; }, 120);
    }
    // The arena's choice screen once open and settled, through its tutorial references; none if it
    // did not open within the frames.
    Tutorials::MultiplayerFirstFightTutorialReferences* OpenedChoiceScreen() {
        Tutorials::MultiplayerFirstFightTutorialReferences* arena = nullptr;
        const bool opened = session.RunUntil([this, &arena] {
            const CVUIState* current = CVUIState::CurrentState();
            arena = Platform::Object::FindObjectOfType<Tutorials::MultiplayerFirstFightTutorialReferences>();
            return machine->CurrentState && machine->CurrentState->State == CVUIPanelType::Multiplayer_GameplaySceneState && current != nullptr &&
                   current->Type == CVUIPanelType::Multiplayer_ChooseTeamState && !current->HasRunningTasks() && !machine->IsAnimating() && arena != nullptr;
        }, 3000);
        return opened ? arena : nullptr;
    }
    std::string Where() const {
        const CVUIState* current = CVUIState::CurrentState();
        std::string where = "; scene state " + std::to_string(machine->CurrentState ? static_cast<int>(machine->CurrentState->State) : -1) + ", state " +
                            std::to_string(current != nullptr ? static_cast<int>(current->Type) : -1) + (machine->IsAnimating() ? ", animating" : "");
        for (const auto& e : Platform::LogSink::Entries()) {
            if (e.Level != Platform::LogLevel::Log) where += "\n  " + e.Message;
        }
        return where;
    }
    // As a finger dragging the card onto the first place of that kind the editor marks for it as the
    // drag starts, and letting go there.
    template <class Spot>
    Platform::UI::TouchResult DragOntoMarked(Platform::GameObject* card) {
        Platform::UI::TouchResult pressed = Platform::UI::TouchDriver::Press(card);
        if (!pressed.Reached || !Platform::UI::TouchDriver::BeginDrag()) {
            Platform::UI::TouchDriver::Release();
            return {};
        }
        Platform::GameObject* place = nullptr;
        for (const auto& marked : Multiplayer::ItemRendererDragSpot::Focused()) {
            if (auto* spot = dynamic_cast<Spot*>(marked.Get()); spot != nullptr && place == nullptr) place = spot->GetGameObject();
        }
        if (place == nullptr) {
            Platform::UI::TouchDriver::Release();
            return {};
        }
        Platform::UI::TouchResult over = Platform::UI::TouchDriver::MoveTo(place);
        Platform::UI::TouchDriver::Release();
        return over;
    }
    bool RecordedOnTheServer(Tutorial tutorial) {
        const auto stored = client.Load(Device);
        const auto* mode = stored ? stored->MultiplayerData.get() : nullptr;
        return mode != nullptr && mode->Tutorials && std::find(mode->Tutorials->begin(), mode->Tutorials->end(), tutorial) != mode->Tutorials->end();
    }
};

// The tutorial's match in the arena: the tutorial chests asset's strong party beats the interface
// tutorial's single minion, and the lose tutorial reads on to its finish on the development server.
TEST_F(PvpQuickplayTutorialsInTheGameTest, TheLoseTutorialsMatchIsLostAsAuthoredAndItsFinishRecordsLoseFightOnTheServer) {
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface});
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    auto* script = Started<MultiplayerQuickplayLoseTutorialScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->RightCenterAnchor.Get(), nullptr);
    EXPECT_EQ(script->RightCenterAnchor->RightAnchor.Absolute, 0) << "a plain screen moves nothing";
    const Platform::ObjectRef<MultiplayerQuickplayLoseTutorialScript> running(script);
    ASSERT_TRUE(PressNext(*script));
    UI::UIButtonEnhanced* fight = script->HomePanel()->QuickplayFightButton.Get();
    ASSERT_TRUE(session.RunUntil([script, fight] {
        return !script->NextStepCooldownRunning() && fight->GetGameObject()->GetTransform().Parent() == &script->HighlightPanel->GetTransform();
    }, 300));
    session.RunUntil([] { return false; }, 12);
    Game::BattleOutcome::Reset();
    Platform::UI::TouchDriver::Tap(fight->GetGameObject());
    // The arena's choice screen, its fight button under the tutorial's arrow.
    Tutorials::MultiplayerFirstFightTutorialReferences* arena = OpenedChoiceScreen();
    ASSERT_NE(arena, nullptr) << "the tutorial's match opens the arena's choice screen" << Where();
    // The references are the content's, placed on the match's scene state, none made in code instead.
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "MultiplayerFirstFightTutorialReferences"));
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "the first fight's tutorial references"));
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Tutorials::MultiplayerFirstFightTutorialReferences>().size(), 1u);
    ASSERT_NE(running.Get(), nullptr) << "the tutorial lives through the match's scene";
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, Multiplayer::GameType::TUTORIAL_QUICKPLAY);
    ASSERT_NE(arena->ChooseFightButton.Get(), nullptr);
    session.RunUntil([] { return false; }, 30);
    Platform::UI::TouchDriver::Tap(arena->ChooseFightButton->GetGameObject());
    ASSERT_TRUE(session.RunUntil([] { return Game::BattleOutcome::Ended() != 0; }, 20000)) << "the battle is fought to its end" << Where();
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::Result(), std::optional<bool>(false)) << "lost, as the tutorial's opponent is authored";
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == running->ClickFightButtonStep + 1; }, 300))
        << "the battle's end moves the tutorial on" << Where();
    while (running.Get() != nullptr && !running->Finished()) {
        ASSERT_TRUE(PressNext(*running.Get())) << "at step " << running->GetCurrentStep();
    }
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 600)) << "the finished tutorial goes" << Where();
    EXPECT_TRUE(RecordedOnTheServer(Tutorial::LoseFight));
    const auto& local = *handler->Player->MultiplayerData->Tutorials;
    EXPECT_NE(std::find(local.begin(), local.end(), Tutorial::LoseFight), local.end());
}

// The interface tutorial in the shipped mode lair, for a player whose party the introduction left
// built: its every change of step waits on the timer service of the scene it stands in. The change to
// quick play comes at the lair's frame loop's next walk of the service, never while that loop stands
// still; quick play into the tutorial's match, the arena's choice screen entered moves it on at the
// arena's walk, and the match's end reads on to the finish, recorded as `Interface` on the server.
TEST_F(PvpQuickplayTutorialsInTheGameTest, TheInterfaceTutorialChangesStepAtTheSceneTimerServicesWalkInTheLairAndTheArena) {
    using FirstInterface = Tutorials::MultiplayerInterfacePartOneTutorialScript;
    using Gameplay::GameLoop::GameLoopManager;
    using Gameplay::Tasks::WaitForSecondsManager;
    LoadThePlayer({Tutorial::Initial});
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    FirstInterface* script = nullptr;
    ASSERT_TRUE(session.RunUntil([&script] { return (script = Platform::Object::FindObjectOfType<FirstInterface>()) != nullptr; }, 900))
        << "the shipped \"Multiplayer-Interface-Tutorial.prefab\" runs" << Where();
    const Platform::ObjectRef<FirstInterface> running(script);
    // The lair's frame loop held still past the tutorial's opening wait: the change it asks for waits.
    GameLoopManager::ShouldUpdate = false;
    const int pending = WaitForSecondsManager::PendingCount();
    session.RunUntil([] { return false; }, Platform::Mathf::CeilToInt((script->InitialTutorialDelay + 0.5f) * 60.0f));
    EXPECT_EQ(running->GetCurrentStep(), -1) << "the lair's frame loop standing still, no step shows";
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), pending + 1) << "the change to quick play waits on the lair's timer service";
    GameLoopManager::ShouldUpdate = true;
    session.RunUntil([] { return false; }, 1);
    ASSERT_EQ(running->GetCurrentStep(), FirstInterface::QuickPlayButton) << "a minion equipped: quick play, at the service's next walk" << Where();
    UI::UIButtonEnhanced* quickPlay = running->References() != nullptr ? running->References()->QuickPlayButton.Get() : nullptr;
    ASSERT_NE(quickPlay, nullptr) << "the shipped lair's references name quick play";
    Platform::GameObject* area = running->References()->QuickplayPanel.Get();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(session.RunUntil([&running, quickPlay, area] {
        return quickPlay->GetGameObject()->ActiveInHierarchy() && area->GetTransform().Parent() == &running->HighlightPanel->GetTransform();
    }, 300)) << "the quick-play area is lifted above the dim" << Where();
    session.RunUntil([] { return false; }, 12);
    Game::BattleOutcome::Reset();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(quickPlay->GetGameObject()).Reached);
    Tutorials::MultiplayerFirstFightTutorialReferences* arena = OpenedChoiceScreen();
    ASSERT_NE(arena, nullptr) << "the tutorial's match opens the arena's choice screen" << Where();
    ASSERT_NE(running.Get(), nullptr) << "the tutorial lives through the match's scene";
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, Multiplayer::GameType::TUTORIAL_QUICKPLAY);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == 9; }, 300))
        << "the choice screen's entry moves it on at the arena's walk of the service" << Where();
    while (running.Get() != nullptr && running->GetCurrentStep() < FirstInterface::ChoosePlayButton) {
        ASSERT_TRUE(PressNext(*running.Get())) << "at step " << running->GetCurrentStep();
    }
    ASSERT_EQ(running->GetCurrentStep(), FirstInterface::ChoosePlayButton);
    session.RunUntil([] { return false; }, 30);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(arena->ChooseFightButton->GetGameObject()).Reached);
    ASSERT_TRUE(session.RunUntil([] { return Game::BattleOutcome::Ended() != 0; }, 20000)) << "the battle is fought to its end" << Where();
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == FirstInterface::ChoosePlayButton + 1; }, 300))
        << "the battle's end moves the tutorial on" << Where();
    while (running.Get() != nullptr && !running->Finished()) {
        ASSERT_TRUE(PressNext(*running.Get())) << "at step " << running->GetCurrentStep();
    }
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 600)) << "the finished tutorial goes" << Where();
    EXPECT_TRUE(RecordedOnTheServer(Tutorial::Interface));
    const auto& local = *handler->Player->MultiplayerData->Tutorials;
    EXPECT_NE(std::find(local.begin(), local.end(), Tutorial::Interface), local.end());
}

// The rematch's chest from the development server, through the shipped opening and rewards popups,
// the home's edit button into the team editor, whose entry moves the tutorial on, the new formation
// dragged onto the equipped one, which leaves no minion equipped, a minion equipped, the support
// minion tapped and grown by two merges, a second minion equipped, the back button and quick play
// into the rematch, won in the arena; the mode's home entered again ends the tutorial, recorded as
// `RematchFight` on the development server.
TEST_F(PvpQuickplayTutorialsInTheGameTest, AfterTheLostFightTheRematchTutorialIsPlayedInTheShippedEditorAndArenaToItsRecord) {
    // Soul stones enough for the two merges.
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight}, 1000);
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    using Rematch = MultiplayerLoseAndRematchTutorialScript;
    auto* script = Started<Rematch>();
    ASSERT_NE(script, nullptr) << "the shipped \"Multiplayer-Quickplay-Rematch-Tutorial.prefab\" runs";
    EXPECT_EQ(TutorialManager::Current->MultiplayerCurrentTutorial, Tutorial::RematchFight);
    ASSERT_NE(script->References(), nullptr) << "it finds the shipped lair's references";
    EXPECT_EQ(script->GetCurrentStep(), Rematch::OpenChest) << "the lost fight's party of one: the chest first";
    const Platform::ObjectRef<Rematch> running(script);
    // The chest drops in and is tapped once it has landed.
    UI::UIButtonEnhanced* chest = script->ChestButton.Get();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(session.RunUntil([script] {
        Platform::UI::Widget* arrow = script->ChestCollectArrow.Get();
        return arrow != nullptr && arrow->GetGameObject()->ActiveInHierarchy();
    }, 600)) << "the chest's arrow shows once it has landed" << Where();
    Platform::UI::TouchDriver::Tap(chest->GetGameObject());
    // The opening popup's next until the rewards list shows, then its collect button.
    Multiplayer::GUI::Panels::MultiplayerRewardPopup* rewards = nullptr;
    int frames = 0;
    ASSERT_TRUE(session.RunUntil([&] {
        rewards = Shown<Multiplayer::GUI::Panels::MultiplayerRewardPopup>();
        if (rewards != nullptr) return true;
        auto* opening = Shown<GUI::Panels::OpenChestPopup>();
        UI::UIButtonEnhanced* next = opening != nullptr ? opening->NextButtonBehaviour.Get() : nullptr;
        if (++frames >= 15 && next != nullptr && Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached) frames = 0;
        return false;
    }, 1800)) << "\"get_tutorial_chest\" answered, the chest opens into its rewards" << Where();
    const auto* mode = handler->Player->MultiplayerData.get();
    ASSERT_TRUE(mode->Minions);
    EXPECT_EQ(mode->Minions->size(), 4u) << "the rematch's cage brings three minions beside the first";
    ASSERT_TRUE(session.RunUntil([&rewards] {
        Platform::GameObject* collect = rewards->CollectButton.Get();
        return collect != nullptr && collect->ActiveInHierarchy();
    }, 600));
    session.RunUntil([] { return false; }, 12);
    Platform::UI::TouchDriver::Tap(rewards->CollectButton.Get());
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == Rematch::OnInventoryButtonStep; }, 600))
        << "the rewards' close moves it to the edit step" << Where();
    // The lifted edit button opens the team editor.
    UI::UIButtonEnhanced* edit = script->References()->TapToEdit.Get();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(session.RunUntil([script, edit] {
        return !script->NextStepCooldownRunning() && edit->GetGameObject()->GetTransform().Parent() == &script->HighlightPanel->GetTransform();
    }, 300)) << "the edit button is lifted above the dim";
    session.RunUntil([] { return false; }, 12);
    Platform::UI::TouchDriver::Tap(edit->GetGameObject());
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == Rematch::ShowNewHealerMinion; }, 900))
        << "the editor's entry moves it on" << Where();
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Multiplayer_InventoryState);
    // The healer shown, the new formation dragged onto the equipped one.
    ASSERT_TRUE(PressNext(*running.Get()));
    ASSERT_EQ(running->GetCurrentStep(), Rematch::SwapFormation);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->CardOfStep(Rematch::SwapFormation) != nullptr; }, 300))
        << "the editor shows formation 1" << Where();
    Platform::GameObject* board = script->References()->CurrentFormationContainer.Get();
    ASSERT_NE(board, nullptr);
    auto* equipped = board->GetComponentInChildren<Multiplayer::ItemRenderer>();
    ASSERT_NE(equipped, nullptr);
    session.RunUntil([] { return false; }, 30);
    const auto dragged = Platform::UI::TouchDriver::Drag(running->CardOfStep(Rematch::SwapFormation)->GetGameObject(), equipped->GetGameObject());
    EXPECT_TRUE(dragged.Reached);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == Rematch::EquipMinionRogue; }, 600))
        << "the swap leaves no minion equipped and moves it on" << Where();

    // Minion 0 onto a cell of the new formation that takes it.
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->CardOfStep(Rematch::EquipMinionRogue) != nullptr; }, 300))
        << "the editor shows minion 0" << Where();
    session.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(DragOntoMarked<Multiplayer::ItemRendererDropSpot>(running->CardOfStep(Rematch::EquipMinionRogue)->GetGameObject()).Reached);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == Rematch::TapOnSupport; }, 600))
        << "a minion equipped moves it on" << Where();
    // The support minion tapped, then two minions merged into it; no minion can go into the party meanwhile.
    ASSERT_TRUE(session.RunUntil([&running] {
        return running.Get() != nullptr && running->EquipSlotsLocked() && running->CardOfStep(Rematch::TapOnSupport) != nullptr &&
               running->CardOfStep(Rematch::TapOnSupport)->Item().Index == 2;
    }, 300)) << "the support step locks the party's slots and takes minion 2" << Where();
    session.RunUntil([] { return false; }, 30);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(running->CardOfStep(Rematch::TapOnSupport)->GetGameObject()).Reached);
    for (int step : {Rematch::MergeFirstMinion, Rematch::MergeSecondMinion}) {
        ASSERT_TRUE(session.RunUntil([&running, step] { return running.Get() != nullptr && running->GetCurrentStep() == step && running->CardOfStep(step) != nullptr; }, 600))
            << "step " << step << " shows its minion" << Where();
        session.RunUntil([] { return false; }, 30);
        EXPECT_TRUE(DragOntoMarked<Multiplayer::MergeContainerDropSpot>(running->CardOfStep(step)->GetGameObject()).Reached) << "at step " << step;
        ASSERT_TRUE(session.RunUntil([&running, step] { return running.Get() != nullptr && running->GetCurrentStep() == step + 1; }, 600))
            << "the merge of step " << step << " moves it on" << Where();
    }
    // The healer's step's shipped drag hand shows the drag: released at its start marker, pressed as it moves
    // off, and from the start marker again once it reaches the end marker (a one-way hand).
    {
        const auto& widgets = running->Items[static_cast<std::size_t>(Rematch::EquipMinionHealer)].SupportingWidgets;
        ASSERT_FALSE(widgets.empty());
        Platform::UI::Widget* holder = widgets.front().Get();
        ASSERT_NE(holder, nullptr);
        auto* hand = holder->GetGameObject()->GetComponent<Tutorials::MultiplayerTutorialHandDrag>();
        ASSERT_NE(hand, nullptr) << "the step's supporting widget is the shipped drag hand";
        ASSERT_NE(hand->Hand.Get(), nullptr);
        Platform::UI::Texture* picture = hand->Hand.Get();
        const Platform::Transform& at = picture->GetGameObject()->GetTransform();
        const float startX = hand->HandLeftPos->GetTransform().LocalPosition().x;
        const float endX = hand->HandRightPos->GetTransform().LocalPosition().x;
        ASSERT_LT(startX, endX) << "the shipped markers stand apart";
        ASSERT_TRUE(session.RunUntil([holder, picture] { return holder->GetGameObject()->ActiveInHierarchy() && picture->TextureName == "Hand-Up"; }, 120))
            << "the hand shows with the step, released" << Where();
        EXPECT_FLOAT_EQ(at.LocalPosition().x, startX) << "at the start marker";
        session.RunUntil([] { return false; }, 15);
        EXPECT_EQ(picture->TextureName, "Hand-Up") << "a quarter second in, it still rests";
        EXPECT_FLOAT_EQ(at.LocalPosition().x, startX);
        ASSERT_TRUE(session.RunUntil([picture] { return picture->TextureName == "Hand-Down"; }, 30)) << "pressed at half a second";
        session.RunUntil([] { return false; }, 30);
        EXPECT_GT(at.LocalPosition().x, startX) << "half-way through its stroke";
        EXPECT_LT(at.LocalPosition().x, endX);
        EXPECT_EQ(picture->TextureName, "Hand-Down") << "pressed while it moves";
        ASSERT_TRUE(session.RunUntil([picture] { return picture->TextureName == "Hand-Up"; }, 45)) << "released once the stroke ends";
        EXPECT_FLOAT_EQ(at.LocalPosition().x, startX) << "and back at the start marker for the next stroke";
    }
    // The upgraded minion into the party beside the first: the slots take minions again.
    ASSERT_TRUE(session.RunUntil([&running] {
        Multiplayer::ItemRenderer* card = running.Get() != nullptr ? running->CardOfStep(Rematch::EquipMinionHealer) : nullptr;
        return card != nullptr && !running->EquipSlotsLocked() && card->Item().Index == 2;
    }, 300)) << "the healer's step gives the party's slots their kinds back and finds the grown minion's card" << Where();
    session.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(DragOntoMarked<Multiplayer::ItemRendererDropSpot>(running->CardOfStep(Rematch::EquipMinionHealer)->GetGameObject()).Reached);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && running->GetCurrentStep() == Rematch::OnBackButtonStep; }, 600))
        << "two minions equipped move it on" << Where();
    // The lifted back button to the home, the lifted quick play into the rematch.
    for (int step : {Rematch::OnBackButtonStep, Rematch::OnFightButtonWinStep}) {
        UI::UIButtonEnhanced* button =
            step == Rematch::OnBackButtonStep ? script->References()->BackButton.Get() : script->References()->QuickPlayButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(session.RunUntil([&running, button, step] {
            return running.Get() != nullptr && running->GetCurrentStep() == step && !running->NextStepCooldownRunning() &&
                   button->GetGameObject()->GetTransform().Parent() == &running->HighlightPanel->GetTransform();
        }, 600)) << "step " << step << " lifts its button" << Where();
        session.RunUntil([] { return false; }, 12);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) << "at step " << step;
    }
    // The rematch in the arena, won, and back home through the end-of-match card.
    Tutorials::MultiplayerFirstFightTutorialReferences* arena = OpenedChoiceScreen();
    ASSERT_NE(arena, nullptr) << "the rematch opens the arena's choice screen" << Where();
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, Multiplayer::GameType::TUTORIAL_QUICKPLAY);
    session.RunUntil([] { return false; }, 30);
    Game::BattleOutcome::Reset();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(arena->ChooseFightButton->GetGameObject()).Reached);
    ASSERT_TRUE(session.RunUntil([] { return Game::BattleOutcome::Ended() != 0; }, 20000)) << "the rematch is fought to its end" << Where();
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::Result(), std::optional<bool>(true)) << "won, as the rematch's opponent is authored";
    Multiplayer::GUI::Panels::MultiplayerEndGamePanel* card = nullptr;
    ASSERT_TRUE(session.RunUntil([&card] {
        card = Platform::Object::FindObjectOfType<Multiplayer::GUI::Panels::MultiplayerEndGamePanel>();
        return card != nullptr && card->Finished() && card->OkButton.Get() != nullptr && card->OkButton->GetGameObject()->ActiveInHierarchy();
    }, 1800)) << "the end-of-match card" << Where();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(card->OkButton->GetGameObject()).Reached);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 3000)) << "back home, the tutorial ends and goes" << Where();
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Multiplayer_HomeState);
    EXPECT_TRUE(RecordedOnTheServer(Tutorial::RematchFight));
    const auto& local = *handler->Player->MultiplayerData->Tutorials;
    EXPECT_NE(std::find(local.begin(), local.end(), Tutorial::RematchFight), local.end());
}

TEST_F(PvpQuickplayTutorialsInTheGameTest, ANormalQuickPlayPastTheChampionshipsTutorialStartsTheSkipTutorialWhichRecordsItself) {
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight, Tutorial::RematchFight, Tutorial::WinStreak, Tutorial::Championship,
                   Tutorial::FreeChest});
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    session.RunUntil([] { return false; }, 30);
    ASSERT_FALSE(TutorialManager::Current->Running()) << "no tutorial of the mode's lair is due";
    auto* home = Platform::Object::FindObjectOfType<Multiplayer::MultiplayerHomePanel>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->QuickplayFightButton.Get(), nullptr);
    Platform::UI::TouchDriver::Tap(home->QuickplayFightButton->GetGameObject());
    // A second start while the arena's bundles load (the button's press, which nothing blocks until
    // the state machine moves) joins the start under way.
    ASSERT_TRUE(Multiplayer::MultiplayerGameplayUtil::IsLoadingArena());
    EXPECT_FALSE(Multiplayer::MultiplayerUIUtils::IsStateTrasitionIsBlocked());
    Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::QUICK_PLAY);
    EXPECT_FALSE(Platform::LogSink::Contains("the match could not start"));
    auto* script = Started<MultiplayerQuickplaySkipTutorialScript>(3000);
    ASSERT_NE(script, nullptr) << "the shipped \"Multiplayer-Quickplay-Skip-Tutorial.prefab\" runs" << Where();
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, Multiplayer::GameType::QUICK_PLAY);
    // The match's start loaded the quick-play arena's scene bundle with the championship folder's
    // assets bundle, and the arena stands on them: its skill sounds came from the assets bundle.
    EXPECT_NE(Corvane::Assets::AssetBundleUtil::GetAssetBundleFromMemory("scenes/multiplayerbattlefield/scene"), nullptr);
    EXPECT_NE(Corvane::Assets::AssetBundleUtil::GetAssetBundleFromMemory("scenes/multiplayertournament/assets"), nullptr);
    EXPECT_EQ(Corvane::Assets::AssetBundleUtil::GetAssetBundleFromMemory("scenes/multiplayertournament/scene"), nullptr) << "the championship's scene";
    EXPECT_NE(Platform::GameObject::Find("ArenaSounds"), nullptr);
    const Platform::ObjectRef<MultiplayerQuickplaySkipTutorialScript> running(script);
    auto* arena = Platform::Object::FindObjectOfType<Tutorials::MultiplayerFirstFightTutorialReferences>();
    ASSERT_NE(arena, nullptr);
    UI::UIButtonEnhanced* skip = arena->ChooseSkipButton.Get();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() != nullptr && !running->NextStepCooldownRunning(); }, 300));
    EXPECT_EQ(skip->onClick.Count(), 0u) << "from its step on, the presented skip button does nothing";
    // The choice screen's 3D camera goes to depth 1 half a second after the tutorial came, and back
    // to 3 half a second after it went.
    auto* choice = Platform::Object::FindObjectOfType<Multiplayer::MultiplayerGameplayChooseScreen>();
    ASSERT_NE(choice, nullptr);
    Platform::Camera* camera = choice->Camera3D.Get();
    ASSERT_NE(camera, nullptr);
    session.RunUntil([] { return false; }, 60);
    EXPECT_EQ(camera->depth, 1) << "under the tutorial's dim";
    while (running.Get() != nullptr && !running->Finished()) {
        ASSERT_TRUE(PressNext(*running.Get())) << "at step " << running->GetCurrentStep() << Where();
    }
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 600)) << "the finished tutorial goes" << Where();
    EXPECT_EQ(camera->depth, 1) << "not at once";
    session.RunUntil([] { return false; }, 60);
    EXPECT_EQ(camera->depth, 3) << "half a second after the tutorial went";
    EXPECT_TRUE(RecordedOnTheServer(Tutorial::QuickplaySkip));
    // The choice screen's one press of its own is back: one delegate, not two.
    EXPECT_EQ(skip->onClick.Count(), 1u);
}

// The match's start holds no state machine across its load: one gone while the arena's bundles load
// (the game closing) is not reached when they arrive, and the load's end frees the next start.
TEST_F(PvpQuickplayTutorialsInTheGameTest, TheStateMachineGoneWhileTheArenasBundlesLoadIsNotReachedWhenTheyArrive) {
    auto* home = AtTheHomeWithEveryModeTutorialPlayed();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->QuickplayFightButton.Get(), nullptr);
    Platform::UI::TouchDriver::Tap(home->QuickplayFightButton->GetGameObject());
    ASSERT_TRUE(Multiplayer::MultiplayerGameplayUtil::IsLoadingArena());
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    ASSERT_NE(machine, nullptr);
    Platform::Object::DestroyImmediate(machine->GetGameObject());
    ASSERT_EQ(UI::CVUIStateMachine::Instance(), nullptr);
    ASSERT_TRUE(session.RunUntil([] { return !Multiplayer::MultiplayerGameplayUtil::IsLoadingArena(); }, 300)) << "the load ends";
    EXPECT_EQ(UI::CVUIStateMachine::Instance(), nullptr);
    EXPECT_FALSE(Multiplayer::MultiplayerGameplayUtil::TakeMatchRequest()) << "no battle asked for";
    EXPECT_EQ(Platform::Object::FindObjectOfType<Tutorials::MultiplayerFirstFightTutorialReferences>(), nullptr) << "no arena opened";
}

// A quick play from the mode's home, as a player starts it, changes scene under the loading screen:
// the choice screen makes its models while the loading screen still shows and keeps them off the model
// camera's layer until the screen's own removal of it has ended (once: the arena's scene leaves it to
// the screen), and then both teams' models and their markers stand on that layer.
TEST_F(PvpQuickplayTutorialsInTheGameTest, FromTheHomesQuickPlayTheChoiceScreensModelsComeOntoTheModelCamerasLayerOnceTheLoadingScreenHasGone) {
    using Multiplayer::MultiplayerGameplayChooseScreen;
    auto* home = AtTheHomeWithEveryModeTutorialPlayed();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(home, nullptr);
    ASSERT_FALSE(TutorialManager::Current->Running()) << "no tutorial of the mode's lair is due";
    ASSERT_NE(machine, nullptr);
    // The models on show, both sides.
    static constexpr auto shownModels = [](const MultiplayerGameplayChooseScreen& screen) {
        std::vector<const Platform::GameObject*> models;
        const auto* opponents = screen.OpponentModels(screen.ShownOpponent().get());
        for (const auto* side : {&screen.ShownAllies(), opponents}) {
            if (side == nullptr) continue;
            for (const auto& model : *side) {
                if (const Platform::GameObject* shown = model.Object()) models.push_back(shown);
            }
        }
        return models;
    };
    // Each end of a loading screen's removal from the tap on, as the machine announces it, with the
    // choice screen's models as they stand at that moment. The shipped loading screen has no
    // animation, so its removal ends within the step that starts it: only the moment tells.
    struct RemovalsHeard {
        void operator()(const std::string&) {
            ++ended;
            const auto* screen = Platform::Object::FindObjectOfType<MultiplayerGameplayChooseScreen>();
            if (screen == nullptr) return;
            // The arena's entry names the layers.
            const int modelLayer = Platform::LayerMask::NameToLayer("3DUI");
            for (const Platform::GameObject* model : shownModels(*screen)) {
                ++modelsMade;
                if (model->Layer() == modelLayer) early.push_back(model->Name());
            }
        }
        int ended = 0;
        int modelsMade = 0;
        std::vector<std::string> early;
    } removals;
    struct Heard {
        ~Heard() {
            if (UI::CVUIStateMachine* m = machine.Get()) m->OnSceneLoad.Unregister(::Callback<std::string>::ActionType(listener));
        }
        Platform::ObjectRef<UI::CVUIStateMachine> machine;
        RemovalsHeard* listener;
    } heard{Platform::ObjectRef<UI::CVUIStateMachine>(machine), &removals};
    machine->OnSceneLoad.Register(::Callback<std::string>::ActionType(&removals));
    ASSERT_NE(home->QuickplayFightButton.Get(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(home->QuickplayFightButton->GetGameObject()).Reached);
    MultiplayerGameplayChooseScreen* screen = nullptr;
    ASSERT_TRUE(session.RunUntil([&] {
        screen = Platform::Object::FindObjectOfType<MultiplayerGameplayChooseScreen>();
        return screen != nullptr && screen->TeamsLoaded();
    }, 3000)) << "the quick play opens the arena's choice screen" << Where();
    EXPECT_EQ(machine->CurrentState->State, CVUIPanelType::Multiplayer_GameplaySceneState) << "through the scene change";
    EXPECT_EQ(removals.ended, 1) << "the loading screen is removed once, by the choice screen";
    EXPECT_GT(removals.modelsMade, 0) << "the models were made while the loading screen showed";
    EXPECT_TRUE(removals.early.empty()) << "on the model camera's layer before the loading screen had gone: "
                                        << (removals.early.empty() ? "" : removals.early.front());
    const int modelLayer = Platform::LayerMask::NameToLayer("3DUI");
    ASSERT_GE(modelLayer, 0);
    ASSERT_EQ(screen->ShownAllies().size(), 1u) << "the player's one minion";
    ASSERT_NE(screen->OpponentModels(screen->ShownOpponent().get()), nullptr);
    ASSERT_FALSE(screen->OpponentModels(screen->ShownOpponent().get())->empty()) << "the opponent's team";
    for (const Platform::GameObject* model : shownModels(*screen)) {
        EXPECT_EQ(model->Layer(), modelLayer) << model->Name();
        if (const Platform::GameObject* marker = screen->MarkerOf(model)) {
            EXPECT_EQ(marker->Layer(), modelLayer) << "the marker under " << model->Name();
        }
    }
}

}  // namespace

// The free cage tutorial on the shipped mode lair and its shipped shop: the lifted top bar's shop
// button opens the shop by its own press, and the shop's opening, heard as the step shows, leads the
// tutorial to its collect step with the shop's free cage lifted; the cage's collect moves it on and
// its finish records it on the server.
TEST_F(PvpQuickplayTutorialsInTheGameTest, TheFreeCageTutorialOpensTheShippedShopLiftsItsFreeCageAndIsRecordedOnceCollected) {
    // The game's clock, as the game manager gives it: the cage tells today's collect by it.
    struct ClockInstalled {
        ~ClockInstalled() { Util::Alias::Manager<Util::IServerClock>().Reset(); }
    } installed;
    Platform::GameObject* clock = Platform::GameObject::Create("Clock");
    Platform::Object::DontDestroyOnLoad(clock);
    Util::Alias::Manager<Util::IServerClock>().Set(clock->AddComponent<TestSupport::FixedServerClock>());
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight, Tutorial::RematchFight, Tutorial::WinStreak, Tutorial::Championship});
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    auto* script = Started<Tutorials::MultiplayerFreeChestTutorialScript>(900);
    ASSERT_NE(script, nullptr) << "the shipped \"Multiplayer-Free-Cage-Tutorial.prefab\" runs" << Where();
    const Platform::ObjectRef<Tutorials::MultiplayerFreeChestTutorialScript> running(script);
    ASSERT_EQ(script->GetCurrentStep(), script->EnterShopStep);
    ASSERT_FALSE(script->Items[static_cast<std::size_t>(script->EnterShopStep)].ObjectsToReparent.empty());
    Platform::GameObject* holder = script->Items[static_cast<std::size_t>(script->EnterShopStep)].ObjectsToReparent[0].Get();
    ASSERT_NE(holder, nullptr);
    // The mode lair's top bar shop button, as the shipped lair names it.
    UI::CVUIStateHolder* states = UI::CVUIStateHolder::Instance();
    ASSERT_NE(states, nullptr);
    ASSERT_NE(states->InitialSceneState.Get(), nullptr);
    auto* lairPanel = dynamic_cast<Multiplayer::MultiplayerLairPanel*>(states->InitialSceneState->Panel.Get());
    ASSERT_NE(lairPanel, nullptr);
    ASSERT_NE(lairPanel->ShopButton.Get(), nullptr);
    auto* shopButton = lairPanel->ShopButton->GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    ASSERT_NE(shopButton, nullptr);
    EXPECT_EQ(shopButton->GetGameObject()->GetTransform().Parent(), &holder->GetTransform()) << "the shop button is lifted with its holder";
    // The step takes presses once its cooldown and its blocker are over, as a finger meets it.
    ASSERT_TRUE(session.RunUntil([&] {
        const Platform::GameObject* blocker = running.Get() != nullptr ? running->TransitionBlocker.Get() : nullptr;
        return running.Get() != nullptr && !running->NextStepCooldownRunning() && (blocker == nullptr || !blocker->ActiveSelf()) &&
               shopButton->GetGameObject()->ActiveInHierarchy();
    }, 300));
    session.RunUntil([] { return false; }, 12);
    const auto tapped = Platform::UI::TouchDriver::Tap(shopButton->GetGameObject());
    ASSERT_TRUE(tapped.Reached) << "the tap met " << (tapped.Hit.Get() != nullptr ? tapped.Hit->Name() : std::string("nothing")) << Where();
    ASSERT_TRUE(session.RunUntil([&] { return running.Get() != nullptr && running->GetCurrentStep() == running->CollectFreeCageStep && !running->NextStepCooldownRunning(); }, 900))
        << "the shop's opening leads to the cage" << Where();
    Multiplayer::MultiplayerShopPanel* shop = running->ShopPanel();
    ASSERT_NE(shop, nullptr);
    Platform::GameObject* cage = shop->FreeChestCachedTransform.Get();
    ASSERT_NE(cage, nullptr);
    auto* item = cage->GetComponent<Multiplayer::DefaultShopItem>();
    ASSERT_NE(item, nullptr);
    const auto& lifted = running->Items[static_cast<std::size_t>(running->CollectFreeCageStep)].ObjectsToReparent;
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].Get(), cage) << "the shop's free cage is lifted for its collect step";
    // The cage's collect button, pressed as a finger meets it, collects the cage and moves the
    // tutorial on; its last words read, the finish records the tutorial on the server.
    Platform::GameObject* collect = item->References.BuyButtonHolder.Get();
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(session.RunUntil([&] { return running.Get() != nullptr && collect->ActiveInHierarchy(); }, 300)) << "a cage not collected today offers its collect";
    session.RunUntil([] { return false; }, 12);
    const auto pressed = Platform::UI::TouchDriver::Tap(collect);
    ASSERT_TRUE(pressed.Reached) << "the tap met " << (pressed.Hit.Get() != nullptr ? pressed.Hit->Name() : std::string("nothing")) << Where();
    ASSERT_TRUE(session.RunUntil([&] { return running.Get() == nullptr || running->GetCurrentStep() != running->CollectFreeCageStep; }, 300))
        << "the collect moves the tutorial on" << Where();
    while (running.Get() != nullptr && !running->Finished()) {
        ASSERT_TRUE(PressNext(*running.Get())) << "at step " << running->GetCurrentStep() << Where();
    }
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 900)) << "the finished tutorial goes" << Where();
    EXPECT_TRUE(RecordedOnTheServer(Tutorial::FreeChest));
}

// The rating question as the game asks it: a player past the campaign's tenth level with every
// tutorial of the lair and the mode played, entering the shipped lair through the boot's state
// machine, is asked once per device in the platform's native dialog; a yes opens the store's rating
// page and is kept.
TEST_F(PvpQuickplayTutorialsInTheGameTest, APlayerPastTheTenthLevelWithNoTutorialDueIsAskedToRateTheGameAsTheLairOpens) {
    Platform::NativeDialog::Release();
    Platform::StorePage::Release();
    Platform::PlayerPrefs::DeleteKey("askedForRating");
    LoadThePlayer(EveryModeTutorial());
    ASSERT_FALSE(HasFatalFailure());
    Players::Player& player = *handler->Player;
    FinishTheLairsTutorials(player);
    player.Progression.clear();
    for (int level = 1101; level <= 1111; ++level) player.Progression.push_back(level);
    EXPECT_TRUE(Platform::NativeDialog::Open().empty()) << "the player's load asks nothing";
    // The lair as the boot builds it: its entry chooses no tutorial and asks.
    ASSERT_TRUE(Game::GameScenes::Build("lair"));
    ASSERT_TRUE(session.RunUntil([] { return !Platform::NativeDialog::Open().empty(); }, 900)) << "the lair's entry asks" << Where();
    EXPECT_FALSE(TutorialManager::Current->Running()) << "no tutorial is due";
    ASSERT_EQ(Platform::NativeDialog::Open().size(), 1u);
    EXPECT_EQ(Platform::NativeDialog::Open()[0].Title, "Rate Tyrantfall!");
    ASSERT_TRUE(Platform::NativeDialog::Answer(1));
    EXPECT_EQ(Platform::StorePage::RatingPagesOpened(), 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("askedForRating", 0), 1);
    Platform::NativeDialog::Release();
    Platform::StorePage::Release();
    Platform::PlayerPrefs::DeleteKey("askedForRating");
}

// A lair player short of the tenth level, with every lair tutorial played: the lair's entry starts
// nothing, and the lair's mode button asks its question (the shipped "Pre-Multiplayer-Tutorial.prefab")
// in place of opening the mode. A no ends it unrecorded and the button asks again; a yes records
// `PreInitial` on the development server and the lair's choice, made again, starts the introduction.
TEST_F(PvpQuickplayTutorialsInTheGameTest, BeforeTheTenthLevelTheModeButtonAsksANoAsksAgainAndAYesRecordsItAndStartsTheIntroduction) {
    Platform::PlayerPrefs::SetInt("askedForRating", 1);
    LoadThePlayer({});
    ASSERT_FALSE(HasFatalFailure());
    Players::Player& player = *handler->Player;
    FinishTheLairsTutorials(player);
    player.Progression = {1101, 1102, 1103};
    ASSERT_TRUE(Game::GameScenes::Build("lair"));
    Platform::GameObject* button = nullptr;
    ASSERT_TRUE(session.RunUntil([this, &button] {
        button = Platform::GameObject::Find("MultiplayerButton");
        return button != nullptr && button->ActiveInHierarchy() && InScene(CVUIPanelType::LairSceneState);
    }, 900)) << "the lair opens with its mode button" << Where();
    session.RunUntil([] { return false; }, 60);
    ASSERT_FALSE(TutorialManager::Current->Running()) << "the lair's entry starts nothing before the tenth level";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "answered yes" : "answered no");
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button).Reached);
        auto* script = Started<Tutorials::PreMultiplayerTutorialScript>(900);
        ASSERT_NE(script, nullptr) << "the mode button runs the question in the mode's place" << Where();
        EXPECT_EQ(TutorialManager::Current->MultiplayerCurrentTutorial, Tutorial::PreInitial);
        EXPECT_EQ(machine->CurrentState->State, CVUIPanelType::LairSceneState) << "the button opened no scene state";
        const Platform::ObjectRef<Tutorials::PreMultiplayerTutorialScript> running(script);
        ASSERT_TRUE(PressNext(*script));
        UI::GenericConfirmationPopup* question = nullptr;
        ASSERT_TRUE(session.RunUntil([&question] { return (question = Shown<UI::GenericConfirmationPopup>()) != nullptr; }, 300))
            << "the question's step opens the confirmation popup" << Where();
        EXPECT_EQ(running->ConfirmationPopup(), question);
        UI::UIButtonEnhanced* answer = (yes ? question->ConfirmButtonBehaviour : question->CancelButtonBehaviour).Get();
        ASSERT_NE(answer, nullptr);
        // The answers take a finger once the step's change has ended.
        ASSERT_TRUE(session.RunUntil([&running] {
            const Platform::GameObject* blocker = running->TransitionBlocker.Get();
            return !running->NextStepCooldownRunning() && blocker != nullptr && !blocker->ActiveSelf();
        }, 300));
        session.RunUntil([] { return false; }, 12);
        const Platform::UI::TouchResult tapped = Platform::UI::TouchDriver::Tap(answer->GetGameObject());
        ASSERT_TRUE(tapped.Reached) << "blocked " << tapped.Blocked << " by " << (tapped.Hit.Get() != nullptr ? tapped.Hit->Name() : std::string("nothing"));
        ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 600)) << "either answer ends the question" << Where();
        session.RunUntil([] { return false; }, 30);
        EXPECT_EQ(RecordedOnTheServer(Tutorial::PreInitial), yes);
        const auto& local = handler->Player->MultiplayerData->Tutorials;
        const bool recorded = local && std::find(local->begin(), local->end(), Tutorial::PreInitial) != local->end();
        EXPECT_EQ(recorded, yes);
        EXPECT_EQ(machine->CurrentState->State, CVUIPanelType::LairSceneState) << "still in the lair";
        if (!yes) {
            EXPECT_FALSE(TutorialManager::Current->Running()) << "a no starts nothing more";
        }
    }
    auto* introduction = Started<Tutorials::MultiplayerIntroductionTutorialScript>(900);
    ASSERT_NE(introduction, nullptr) << "the yes, once its question is gone, starts the introduction" << Where();
    EXPECT_EQ(TutorialManager::Current->MultiplayerCurrentTutorial, Tutorial::Initial);
    Platform::PlayerPrefs::DeleteKey("askedForRating");
}

// On a notched screen, as the device reports it, the lose and rematch tutorials move their
// right-anchored widget clear of its corners, to -400, as they are made.
class PvpQuickplayTutorialsOnANotchedScreenTest : public PvpQuickplayTutorialsInTheGameTest {
protected:
    bool NotchedScreen() const override { return true; }
};

TEST_F(PvpQuickplayTutorialsOnANotchedScreenTest, TheLoseTutorialMovesItsRightAnchorInFromTheCorners) {
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(handler->IsPlayingOnIphoneX) << "the player handler takes the device's screen";
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    auto* script = Started<MultiplayerQuickplayLoseTutorialScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->RightCenterAnchor.Get(), nullptr) << "the shipped tutorial links its right-anchored widget";
    EXPECT_EQ(script->RightCenterAnchor->RightAnchor.Absolute, -400);
}

TEST_F(PvpQuickplayTutorialsOnANotchedScreenTest, TheRematchTutorialMovesItsRightAnchorInFromTheCorners) {
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight}, 1000);
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    auto* script = Started<MultiplayerLoseAndRematchTutorialScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->RightCenterAnchor.Get(), nullptr) << "the shipped tutorial links its right-anchored widget";
    EXPECT_EQ(script->RightCenterAnchor->RightAnchor.Absolute, -400);
}
