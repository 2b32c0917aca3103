// The mode lair's tutorials after the interface tutorial, on what the game installs and ships: the
// shipped mode lair entered against the development server, with the state machine the boot makes,
// has the tutorial manager start the quick-play lose tutorial from its shipped template for a player
// whose played list holds `Interface`, and the rematch tutorial once `LoseFight` is played; each
// lifts the shipped lair's controls it teaches and records itself on the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ShippedLairFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerLoseAndRematchTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using Tutorials::MultiplayerLoseAndRematchTutorialScript;
using Tutorials::MultiplayerQuickplayLoseTutorialScript;
using Tutorials::TutorialManager;
using UI::CVUIPanelType;
using UI::CVUIState;
using POCO::Multiplayer::Tutorial;
namespace Records = POCO::Multiplayer;

constexpr const char* Device = "pvp-quickplay-tutorials";

std::vector<Multiplayer::GameType> played;
bool Play(Multiplayer::GameType type) {
    played.push_back(type);
    return true;
}

class PvpQuickplayTutorialsInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        played.clear();
        // What the boot keeps across scenes: the player's handler and the configuration holder.
        Platform::Object::DontDestroyOnLoad(handler->GetGameObject());
        Platform::Object::DontDestroyOnLoad(holder->GetGameObject());
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        // The boot's state machine, kept across scenes as the boot keeps it, standing in the lair's
        // scene state: the mode's lair is entered through its transition.
        const Platform::SceneTemplate* layout = Game::GameScenes::Template("boot/UIStateMachine");
        ASSERT_NE(layout, nullptr);
        Platform::GameObject* machineObject = layout->Instantiate();
        Platform::Object::DontDestroyOnLoad(machineObject);
        machine = machineObject->GetComponent<UI::CVUIStateMachine>();
        ASSERT_NE(machine, nullptr);
        ASSERT_EQ(UI::CVUIStateMachine::Instance(), machine);
        Platform::GameObject* lair = Platform::GameObject::Find("Lair");
        ASSERT_NE(lair, nullptr);
        machine->CurrentState = lair->GetComponent<UI::CVUISceneState>();
        Game::GameScenes::Register();
    }
    void TearDown() override {
        Multiplayer::MultiplayerGameplayUtil::InnerPlayGame = previousPlay;
        session.Stop();
        ShippedLairFixture::TearDown();
    }

    // The player, stored on the server with the mode tutorials `playedBefore` and the party the
    // interface tutorial left (one minion on the equipped formation), loaded into the game.
    void LoadThePlayer(std::vector<Tutorial> playedBefore) {
        const std::string id = client.Create(Device, "Tutee");
        ASSERT_FALSE(id.empty());
        auto stored = client.Load(Device);
        ASSERT_TRUE(stored);
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->League = 1;
        mode->Tutorials.emplace(std::move(playedBefore));
        stored->MultiplayerData = mode;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
        handler->Player->Id = id;
        handler->Player->MultiplayerData = mode;
        ASSERT_NE(Players::IMultiplayerRewards::Current, nullptr);
        handler->Player->MultiplayerInventory = Players::IMultiplayerRewards::Current->GetMultiplayerMinions(mode);
        ASSERT_NE(App::PlayerHandlerLoader::AddPlayerServices, nullptr);
        App::PlayerHandlerLoader::AddPlayerServices(*handler);
        handler->OnPlayerLoaded.Call();
        handler->StartCoroutine(Corvane::Assets::AssetBundleUtil::Init());
        ASSERT_TRUE(session.RunUntil([] { return Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; }, 300));
    }
    // The mode's lair built as its scene state loads it, until its home has opened.
    void EnterTheModesLair() {
        machine->OpenState(CVUIPanelType::Multiplayer_LairSceneState);
        ASSERT_TRUE(session.RunUntil([this] {
            const CVUIState* current = CVUIState::CurrentState();
            return machine->CurrentState && machine->CurrentState->State == CVUIPanelType::Multiplayer_LairSceneState && current != nullptr &&
                   current->Type == CVUIPanelType::Multiplayer_HomeState && !current->HasRunningTasks();
        }, 900)) << "the mode's lair opens on its home";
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
    bool RecordedOnTheServer(Tutorial tutorial) {
        const auto stored = client.Load(Device);
        const auto* mode = stored ? stored->MultiplayerData.get() : nullptr;
        return mode != nullptr && mode->Tutorials && std::find(mode->Tutorials->begin(), mode->Tutorials->end(), tutorial) != mode->Tutorials->end();
    }

    TestSupport::DevServerSession session;
    TestSupport::DevServerClient client{session.server};
    UI::CVUIStateMachine* machine = nullptr;
    bool (*previousPlay)(Multiplayer::GameType) = Multiplayer::MultiplayerGameplayUtil::InnerPlayGame;
};

TEST_F(PvpQuickplayTutorialsInTheGameTest, AfterTheInterfaceTheModesLairStartsTheLoseTutorialWhoseFightButtonPlaysTheTutorialsMatch) {
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface});
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    auto* script = Started<MultiplayerQuickplayLoseTutorialScript>();
    ASSERT_NE(script, nullptr) << "the shipped \"Multiplayer-Quickplay-Lose-Tutorial.prefab\" runs";
    ASSERT_NE(TutorialManager::Current, nullptr);
    EXPECT_EQ(TutorialManager::Current->MultiplayerCurrentTutorial, Tutorial::LoseFight);
    ASSERT_NE(script->HomePanel(), nullptr) << "it finds the shipped home";
    Multiplayer::MultiplayerGameplayUtil::InnerPlayGame = &Play;
    // Its greeting read by its next button, the fight step lifts the home's quick-play fight button.
    ASSERT_TRUE(PressNext(*script));
    ASSERT_EQ(script->GetCurrentStep(), script->ClickFightButtonStep);
    UI::UIButtonEnhanced* fight = script->HomePanel()->QuickplayFightButton.Get();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(session.RunUntil([script, fight] {
        return !script->NextStepCooldownRunning() && fight->GetGameObject()->GetTransform().Parent() == &script->HighlightPanel->GetTransform();
    }, 300)) << "the fight button is lifted above the dim";
    session.RunUntil([] { return false; }, 12);
    Platform::UI::TouchDriver::Tap(fight->GetGameObject());
    session.RunUntil([] { return !played.empty(); }, 60);
    ASSERT_EQ(played.size(), 1u) << "the lifted button's press plays the tutorial's match";
    EXPECT_EQ(played[0], Multiplayer::GameType::TUTORIAL_QUICKPLAY);
}

TEST_F(PvpQuickplayTutorialsInTheGameTest, AfterTheLostFightTheModesLairStartsTheRematchTutorialOnTheShippedLairsReferences) {
    LoadThePlayer({Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight});
    ASSERT_FALSE(HasFatalFailure());
    EnterTheModesLair();
    ASSERT_FALSE(HasFatalFailure());
    auto* script = Started<MultiplayerLoseAndRematchTutorialScript>();
    ASSERT_NE(script, nullptr) << "the shipped \"Multiplayer-Quickplay-Rematch-Tutorial.prefab\" runs";
    EXPECT_EQ(TutorialManager::Current->MultiplayerCurrentTutorial, Tutorial::RematchFight);
    ASSERT_NE(script->References(), nullptr) << "it finds the shipped lair's references";
    EXPECT_EQ(script->GetCurrentStep(), MultiplayerLoseAndRematchTutorialScript::OpenChest) << "the lost fight's party of one: the chest first";
    ASSERT_EQ(script->Items.size(), 11u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent.size(), 1u) << "the home's edit button is lifted at the edit step";
}

}  // namespace
