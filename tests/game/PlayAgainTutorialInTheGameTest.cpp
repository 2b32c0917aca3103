// The play-again tutorial's references as the shipped lair places them: the lair's world map button,
// the level details' description table, the information panel and the play button from the lair's
// own template, and the Wailing Caverns' node, authored in the campaign map's template, taken as the
// world map, opened by a tap, makes its map; due on the device, the lair's quiet entry starts it and
// taps play it to its level, once.

#include <gtest/gtest.h>

#include <string>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ContentBundles.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PlayAgainTutorialReferences.h"
#include "tutorial/lair/PlayAgainTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Tutorials::PlayAgainTutorialReferences;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

class PlayAgainTutorialInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        TestSupport::PlayTheLairsTutorials();
    }
};

TEST_F(PlayAgainTutorialInTheGameTest, TheLairPlacesItsReferencesAndTheMapOpenedByATapGivesThemTheWailingCavernsNode) {
    ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
    Step(10);
    auto* references = Platform::Object::FindObjectOfType<PlayAgainTutorialReferences>();
    ASSERT_NE(references, nullptr) << "the lair's template places the references";
    // The lair's parts: inactive ones (the world map's, before it opens) are not found by name.
    const auto name = [](const Platform::GameObject* object) { return object != nullptr ? object->Name() : std::string("none"); };
    EXPECT_EQ(references->MapButton.Get(), Platform::GameObject::Find("WorldMapButton"));
    EXPECT_EQ(name(references->QuestDescriptionHolder.Get()), "DescriptionTable");
    ASSERT_NE(references->QuestDescriptionPanel.Get(), nullptr);
    EXPECT_EQ(name(references->QuestDescriptionPanel->GetGameObject()), "WorldMapInfosPanel");
    EXPECT_EQ(name(references->PlayButton.Get()), "PlayButton");
    EXPECT_EQ(references->WailingCavernsButton.Get(), nullptr) << "the campaign map is made only as the world map opens";

    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
    Step(60);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    Platform::GameObject* node = Platform::GameObject::Find("Map-Node-WailingCaverns");
    ASSERT_NE(node, nullptr) << "the campaign map is made";
    EXPECT_EQ(references->WailingCavernsButton.Get(), node);
}

// ---- played to its level, on the scripted pipeline

class PlayAgainTutorialPlayedInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        // The bundles' manifest and lookup table, as the boot reads them, for the tutorials' bundle.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
        // The `new` road's player as the raid tutorial's level leaves it: the lair's tutorials up to
        // the raid's and the playthroughs' played, the first location's four levels and its last
        // cleared, and the second location's first; nothing else due.
        Player& player = *handler->Player;
        for (bool Player::*finished : {&Player::FinishedWorldMapTutorial, &Player::FinishedClassSkillTutorial, &Player::FinishedInventoryTutorial,
                                       &Player::FinishedCraftingTutorial, &Player::FinishedRaidTutorial, &Player::FinishedPlaythroughTutorial,
                                       &Player::FinishedBossCreationTutorial}) {
            player.*finished = true;
        }
        player.Progression.assign({1101, 1102, 1103, 1104, 1109, 1201});
        // The boot's state machine, kept across scenes, exists before the player loads: the tutorial
        // manager hears its state entries from then on.
        const Platform::SceneTemplate* boot = Corvane::Game::GameScenes::Template("boot/UIStateMachine");
        ASSERT_NE(boot, nullptr);
        Platform::GameObject* machineObject = boot->Instantiate();
        Platform::Object::DontDestroyOnLoad(machineObject);
        machine = machineObject->GetComponent<Corvane::UI::CVUIStateMachine>();
        ASSERT_EQ(Corvane::UI::CVUIStateMachine::Instance(), machine);
        Corvane::Game::GameScenes::Register();
        // The player's handler is kept across scenes too, as the boot keeps it.
        Platform::Object::DontDestroyOnLoad(handler->GetGameObject());
        ASSERT_NE(Corvane::App::PlayerHandlerLoader::AddPlayerServices, nullptr);
        Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
        handler->OnPlayerLoaded.Call();
    }
    // The lair's scene built as the machine loads it, the machine standing in its scene state.
    void EnterTheLair() {
        // Whatever scene stood before goes first, as a scene load takes it.
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        for (auto* state : Platform::Object::FindObjectsOfType<Corvane::UI::CVUISceneState>()) {
            if (state->State == CVUIPanelType::LairSceneState) machine->CurrentState = state;
        }
        ASSERT_TRUE(machine->CurrentState && machine->CurrentState->State == CVUIPanelType::LairSceneState);
    }
    Corvane::Tutorials::PlayAgainTutorialScript* Started(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            auto* script = Platform::Object::FindObjectOfType<Corvane::Tutorials::PlayAgainTutorialScript>();
            if (script != nullptr && script->GetCurrentStep() >= 0) return script;
            Step();
        }
        return nullptr;
    }
    // As a finger on what the step shows once it takes presses; true once the tutorial moved past it.
    bool Obey(Corvane::Tutorials::PlayAgainTutorialScript* script, int step, Platform::GameObject* target) {
        const Platform::ObjectRef<Corvane::Tutorials::PlayAgainTutorialScript> alive(script);
        const auto ready = [&alive, step] {
            const auto* shown = alive.Get();
            const Platform::GameObject* blocker = shown != nullptr ? shown->TransitionBlocker.Get() : nullptr;
            return shown != nullptr && shown->GetCurrentStep() == step && !shown->NextStepCooldownRunning() &&
                   (blocker == nullptr || !blocker->ActiveSelf());
        };
        for (int frame = 0; frame < 300 && !ready(); ++frame) Step();
        if (!ready() || target == nullptr) return false;
        Step(12);
        if (!Platform::UI::TouchDriver::Tap(target).Reached) return false;
        for (int frame = 0; frame < 120 && alive.Get() != nullptr && alive->GetCurrentStep() == step && !alive->Finished(); ++frame) Step();
        return alive.Get() == nullptr || alive->GetCurrentStep() != step || alive->Finished();
    }
    std::size_t SentTo(const std::string& action) const {
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url.find(action) != std::string::npos) return i;
        }
        return transport->SentCount();
    }
    std::string Where() const {
        const CVUIState* current = CVUIState::CurrentState();
        std::string where = "; scene state " + std::to_string(machine->CurrentState ? static_cast<int>(machine->CurrentState->State) : -1) + ", state " +
                            std::to_string(current != nullptr ? static_cast<int>(current->Type) : -1) + ", tutorial \"" +
                            (Corvane::Tutorials::TutorialManager::Current != nullptr ? Corvane::Tutorials::TutorialManager::Current->LoadingAsset() : std::string("-")) + "\"";
        for (const auto& e : Platform::LogSink::Entries()) {
            if (e.Level != Platform::LogLevel::Log) where += "\n  " + e.Message;
        }
        return where;
    }
    using Player = Corvane::Players::Player;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
};

// Due once the playthroughs' tutorial has run on the device, it starts on the lair's entry and is
// played by taps: its greeting, the world map button, the Wailing Caverns' node lifted over the dim
// once the map has made it, the quest and the play control, which stores its end on the device and
// opens the node's level on the server (its answer starts the level, as the `new` road plays it); the
// next lair entry runs it no more.
TEST_F(PlayAgainTutorialPlayedInTheGameTest, TheLairsQuietEntryRunsItAndItsTapsPlayTheWailingCavernsLevelOnce) {
    using Corvane::Tutorials::TutorialManager;
    Platform::PlayerPrefs::SetInt(TutorialManager::PlayAgainRecordKey, TutorialManager::PlayAgainDue);
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    Corvane::Tutorials::PlayAgainTutorialScript* script = Started(600);
    ASSERT_NE(script, nullptr) << "the shipped \"PlayAgain-Tutorial.prefab\" runs on the lair's entry" << Where();
    ASSERT_NE(TutorialManager::Current, nullptr);
    EXPECT_EQ(TutorialManager::Current->SingleCurrentTutorial, Corvane::Tutorials::TutorialType::PlayAgain);
    const Platform::ObjectRef<Corvane::Tutorials::PlayAgainTutorialScript> alive(script);

    ASSERT_TRUE(Obey(script, 0, script->NextButton.Get())) << "the greeting";
    ASSERT_TRUE(Obey(script, script->MapButtonTutorialStepIndex, Platform::GameObject::Find("WorldMapButton"))) << "the world map button";
    for (int frame = 0; frame < 120 && CVUIState::CurrentState()->Type != CVUIPanelType::LairWorldMap; ++frame) Step();
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap) << Where();
    Platform::GameObject* node = nullptr;
    for (int frame = 0; frame < 120 && (node = Platform::GameObject::Find("Map-Node-WailingCaverns")) == nullptr; ++frame) Step();
    ASSERT_NE(node, nullptr) << "the campaign map is made" << Where();
    auto* marker = node->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>();
    ASSERT_NE(marker, nullptr);
    // Lifted over the dim with its step, and given back as the step ends.
    Platform::Transform* nodeParent = node->GetTransform().Parent();
    const int nodeStep = script->WailingCavernsTutorialStepIndex;
    for (int frame = 0; frame < 120 && (script->GetCurrentStep() != nodeStep || script->NextStepCooldownRunning()); ++frame) Step();
    ASSERT_EQ(script->GetCurrentStep(), nodeStep);
    EXPECT_EQ(node->GetTransform().Parent(), &script->HighlightPanel->GetTransform()) << "the node is lifted with its step";
    // Heard only from a second into its step.
    Step(60);
    ASSERT_TRUE(Obey(script, script->WailingCavernsTutorialStepIndex, marker->GetGameObject())) << "the Wailing Caverns' node";
    EXPECT_EQ(node->GetTransform().Parent(), nodeParent);
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel.Get(), nullptr);
    const int level = Corvane::Level::LevelManager::CurrentLevel->Id;
    EXPECT_EQ(level / 100, 12) << "a level of the Wailing Caverns' location";
    ASSERT_TRUE(Obey(script, script->QuestDescriptionStepIndex, script->NextButton.Get())) << "the quest";
    ASSERT_EQ(script->GetCurrentStep(), script->PlayButtonTutorialStepIndex);
    EXPECT_EQ(transport->SentCount(), SentTo("open_level")) << "nothing opened before the play control";
    // The play control shows with its step.
    Platform::GameObject* play = nullptr;
    for (int frame = 0; frame < 300 && (play = Platform::GameObject::Find("PlayAgainPlayControl")) == nullptr; ++frame) Step();
    ASSERT_NE(play, nullptr) << Where();
    ASSERT_TRUE(Obey(script, script->PlayButtonTutorialStepIndex, play)) << "play" << Where();

    EXPECT_EQ(Platform::PlayerPrefs::GetInt(TutorialManager::PlayAgainRecordKey, 0), TutorialManager::PlayAgainPlayed);
    for (int frame = 0; frame < 120 && alive.Get() != nullptr; ++frame) Step();
    EXPECT_EQ(alive.Get(), nullptr) << "the template goes with its end";
    EXPECT_FALSE(TutorialManager::Current->Running());
    const std::size_t opened = SentTo("open_level");
    ASSERT_LT(opened, transport->SentCount()) << "the node's level is opened on the server, which starts it";
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, level);

    // Back in the lair, nothing is due.
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    EXPECT_EQ(Started(300), nullptr) << "played to its end, it is not started again";
    EXPECT_FALSE(TutorialManager::Current->Running());
    // The same entry with its record still due would have started it.
    Platform::PlayerPrefs::SetInt(TutorialManager::PlayAgainRecordKey, TutorialManager::PlayAgainDue);
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    EXPECT_NE(Started(600), nullptr) << Where();
}

}  // namespace
