// The boot's scene states as the game ships them: the lair's scene follows the player's progression
// and the level's scene follows the location being played; the development state a developer places
// beside them plays its own location.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/states/TestGameplayState.h"
#include "game/GameScenes.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/ContentBundles.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CVUIState.h"
#include <nlohmann/json.hpp>
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"

namespace {

using Corvane::Game::GameScenes;
using Corvane::Level::LevelManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIStateMachine;

// Adds the shipped state machine to the lair fixture. The tests make it through ShippedMachine,
// read its scene states and raise events on it, the level manager or the player's handler.
class SceneStatesInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    // Makes a fresh machine from its shipped template and returns its component, or null when the
    // template is not found, so callers assert on the result before using it. The step gives the
    // new objects a frame to start. A second call overwrites machineObject, so a test that makes
    // another machine destroys the first beforehand.
    CVUIStateMachine* ShippedMachine() {
        // The scenes the game binds to the scene manager, as its start-up binds them.
        GameScenes::Register();
        const Platform::SceneTemplate* shipped = GameScenes::Template("boot/UIStateMachine");
        if (shipped == nullptr) return nullptr;
        machineObject = shipped->Instantiate(nullptr);
        Step();
        return machineObject->GetComponent<CVUIStateMachine>();
    }
    // The object of the machine made last, kept so that a test can destroy it or place something
    // under it. It is not reset when the object is destroyed, so it must not be used after that
    // until ShippedMachine has run again.
    Platform::GameObject* machineObject = nullptr;
};

TEST_F(SceneStatesInTheGameTest, TheLairLoadsTheSceneOfThePlayersStage) {
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    Corvane::UI::CVUISceneState* lair = machine->SceneStateByType(CVUIPanelType::LairSceneState);
    ASSERT_NE(lair, nullptr);
    // The highest mark decides, not the number of marks or their order: {64, 16} gives stage 4
    // though 64 comes first, and {16, 48} gives stage 3 though 32 is missing. Without marks, or
    // with just 3 and 7, the plain lair is used.
    const struct {
        std::vector<int> progression;
        const char* scene;
    } rows[] = {
            {{}, "Lair"},
            {{3, 7}, "Lair"},
            {{16}, "Lair-Stage1"},
            {{16, 32}, "Lair-Stage2"},
            {{16, 48}, "Lair-Stage3"},
            {{64, 16}, "Lair-Stage4"},
            {{16, 32, 48, 64, 80}, "Lair-Stage5"},
    };
    for (const auto& row : rows) {
        // The same state is asked again after each change, with no step or event between, so the
        // scene has to be worked out from the progression at the time of asking.
        handler->Player->Progression = row.progression;
        EXPECT_EQ(lair->StateScene(), row.scene) << row.progression.size() << " marks";
        EXPECT_EQ(lair->StateSceneAssetBundle(), "") << "the lair's scenes are built into the game";
        // A scene name without a builder could not be loaded from the game itself. The builders
        // are there because ShippedMachine registered the scenes first.
        EXPECT_TRUE(Platform::SceneManager::HasSceneBuilder(lair->StateScene())) << row.scene;
    }
}

TEST_F(SceneStatesInTheGameTest, TheLevelLoadsTheSceneOfTheLocationSetUpWhenTheLoadingSceneHasLoaded) {
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    Corvane::UI::CVUISceneState* game = machine->SceneStateByType(CVUIPanelType::GameSceneState);
    ASSERT_NE(game, nullptr);
    // Before a location is set up the state answers with its own scene, which makes the change to
    // "Caves" below visible.
    EXPECT_EQ(game->StateScene(), "Game");

    Corvane::Level::LocationAsset caves;
    caves.SceneName = "Caves";
    caves.SceneAssetBundleName = "scenes/caves";
    // The manager is given the address of a local, so caves has to outlive its use as next and
    // current location. The test compares addresses afterwards, which a copy of the location would
    // fail.
    LevelManager::NextLocation = &caves;
    // No step follows, so the whole chain has to run inside this call: the next location becomes
    // the current one, and the game state takes its scene and bundle from it.
    machine->OnLoadingSceneLoaded.Call();
    EXPECT_EQ(static_cast<Corvane::Level::LocationAsset*>(LevelManager::CurrentLocation), &caves) << "the next location is played from the loading scene on";
    EXPECT_EQ(game->StateScene(), "Caves");
    EXPECT_EQ(game->StateSceneAssetBundle(), "scenes/caves");

    // Gone with the state machine, the state hears no later level change.
    const int listening = LevelManager::OnLevelChange.Count();
    Platform::Object::Destroy(machineObject);
    Step();
    Corvane::Level::LocationAsset swamp;
    swamp.SceneName = "Game";
    LevelManager::CurrentLocation = &swamp;
    // Announces a change with the state already gone: a listener left behind would be called here
    // on a destroyed object.
    LevelManager::LevelChange();
    EXPECT_EQ(LevelManager::OnLevelChange.Count(), listening - 1);
}

TEST_F(SceneStatesInTheGameTest, TheDevelopmentStateSetsUpTheFirstLevelOfItsLocationAsItIsMadeAndIsNoShippedSceneState) {
    // The locations come from the holder, so the shipped content has to be loaded before they are
    // asked for.
    ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->SceneStateByType(CVUIPanelType::GameTestSceneState), nullptr) << "a player never meets the development state";
    const auto locations = holder->Get<Corvane::Level::Slots::Locations>();
    ASSERT_TRUE(locations);
    Corvane::Level::LocationAsset* swamp = nullptr;
    // Taken by reference, since the test later expects the current location to be this very row
    // and compares addresses.
    for (auto& location : *locations) {
        if (location.Id == 11) swamp = &location;
    }
    ASSERT_NE(swamp, nullptr);
    ASSERT_FALSE(swamp->Levels.empty());
    // A value other than 60, so that the 60 read below can only have been set after this point.
    Platform::Time::targetFrameRate = -1;
    // Both counts are taken with the machine running but before the development state exists. The
    // machine's own listeners are thus part of the baseline, and the one added or removed later
    // belongs to the placed state.
    const int entryListeners = machine->OnEnterStateStart.Count();
    const int levelListeners = LevelManager::OnLevelChange.Count();

    // A developer places it beside the machine, where the boot's scene states stand.
    const Platform::SceneTemplate* development = GameScenes::Template("boot/GameTestState");
    ASSERT_NE(development, nullptr);
    Platform::GameObject* placed = development->Instantiate(&machineObject->GetTransform());
    Step();
    auto* state = placed->GetComponent<Corvane::UI::TestGameplayState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->State, CVUIPanelType::GameTestSceneState);
    EXPECT_EQ(static_cast<Corvane::Level::LocationAsset*>(LevelManager::CurrentLocation), swamp);
    // Checked before the level's id is read through it. The id 1101 is that of the first level of
    // location 11, picked above.
    ASSERT_NE(static_cast<Corvane::Level::Level*>(LevelManager::CurrentLevel), nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 1101) << "the location's first level";
    EXPECT_EQ(Platform::Time::targetFrameRate, 60);
    EXPECT_EQ(state->StateScene(), swamp->SceneName);
    EXPECT_EQ(machine->OnEnterStateStart.Count(), entryListeners + 1);

    // It follows later level changes as every level state does.
    Corvane::Level::LocationAsset caves;
    caves.SceneName = "Caves";
    caves.SceneAssetBundleName = "scenes/caves";
    // LevelChange carries no arguments, so the location has to be in place before the call for
    // listeners to find it.
    LevelManager::CurrentLocation = &caves;
    LevelManager::LevelChange();
    EXPECT_EQ(state->StateScene(), "Caves");

    // Gone, it leaves nothing registered on the machine or the level manager.
    Platform::Object::Destroy(placed);
    Step();
    EXPECT_EQ(machine->OnEnterStateStart.Count(), entryListeners);
    EXPECT_EQ(LevelManager::OnLevelChange.Count(), levelListeners);
    // Raised with the state gone, for the state it used to stand for: nothing may answer on its
    // behalf. The frame rate is then put back, as it is global and would carry over into later
    // tests.
    machine->OnEnterStateStart.Call(CVUIPanelType::GameTestSceneState);
    Platform::Time::targetFrameRate = -1;
}

// The boot's machine clears its black fade once the player's delayed load is announced, once: a fade
// raised afterwards stays. A machine gone before the announcement is left alone.
TEST_F(SceneStatesInTheGameTest, TheBlackFadeIsClearedOnceThePlayersDelayedLoadIsAnnounced) {
    ASSERT_NE(handler, nullptr);
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    Platform::UI::Panel* fade = machine->FadePanel.Get();
    ASSERT_NE(fade, nullptr);
    fade->Alpha = 1.0f;
    // A frame passes with the fade fully up, which rules out that mere time clears it. The
    // announcement below is followed by no step, so the clearing happens within the call.
    Step();
    EXPECT_EQ(fade->Alpha, 1.0f) << "nothing clears it before the load";
    handler->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(fade->Alpha, 0.0f);
    // A value that is neither 0 nor 1, so that a second clearing or a raise to full black would
    // both show.
    fade->Alpha = 0.7f;
    handler->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(fade->Alpha, 0.7f) << "the wait ended with the first announcement";
    Platform::Object::Destroy(machineObject);
    Step();

    // A second machine waits too, and is gone before the load.
    CVUIStateMachine* gone = ShippedMachine();
    ASSERT_NE(gone, nullptr);
    // Counted while the second machine is waiting, so its wait is included. The count is compared
    // after the announcement, which leaves open whether the wait ends when the machine is
    // destroyed or when the announcement finds it gone.
    const int waiting = handler->OnPlayerLoadedDelayed.Count();
    Platform::Object::Destroy(machineObject);
    Step();
    handler->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(handler->OnPlayerLoadedDelayed.Count(), waiting - 1) << "the wait ended all the same";
}

// A scene state's transitions and a UI state's substates author each edge's delay and black fade:
// scene changes fade by default, substate switches do not, and neither waits unless told.
TEST_F(SceneStatesInTheGameTest, AStatesEdgesAuthorTheirDelayAndBlackFadeOverTheListsDefaults) {
    GameScenes::Register();
    // Edges name their target by object name. The links in a list share one target, so differences
    // between them come from the edge's own fields. The other objects hang below "Here", so a
    // search from the root reaches them and destroying it removes them all.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Here", "components": [{"type": "CVUISceneState", "fields": {"State": "LairSceneState", "Transitions": [
            {"link": "There"}, {"link": "There", "Delay": 0.5}, {"link": "There", "UseBlackFade": false, "Delay": 2}]}}]},
        {"name": "There", "parent": "Here", "components": [{"type": "CVUISceneState", "fields": {"State": "GameSceneState"}}]},
        {"name": "Root", "parent": "Here", "components": [{"type": "CVUIState", "fields": {"Type": "Lair", "SubStateList": [
            {"link": "Sub"}, {"link": "Sub", "UseBlackFade": true, "Delay": 0.25}]}}]},
        {"name": "Sub", "parent": "Here", "components": [{"type": "CVUIState", "fields": {"Type": "LairHub"}}]}
    ]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "edges");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* made = parsed.Asset->Instantiate(nullptr);
    ASSERT_NE(made, nullptr);
    made->SetActive(true);
    Corvane::UI::CVUISceneState* here = nullptr;
    Corvane::UI::CVUIState* root = nullptr;
    // The search also returns the state of "There", so the one wanted is picked by its State
    // value. The UI states below are told apart by their Type in the same way.
    for (auto* state : made->GetComponentsInChildren<Corvane::UI::CVUISceneState>(true)) {
        if (state->State == CVUIPanelType::LairSceneState) here = state;
    }
    for (auto* state : made->GetComponentsInChildren<Corvane::UI::CVUIState>(true)) {
        if (state->Type == CVUIPanelType::Lair) root = state;
    }
    ASSERT_NE(here, nullptr);
    ASSERT_NE(root, nullptr);
    // Expected values in the order of the links. The first of each list names no field and so
    // shows the defaults: no delay, with a fade for transitions and without for substates. The
    // delays are exact in binary, so comparing them for equality is sound.
    const struct {
        float delay;
        bool fade;
    } transitions[] = {{0.0f, true}, {0.5f, true}, {2.0f, false}}, substates[] = {{0.0f, false}, {0.25f, true}};
    // Stops the test on a wrong size, as the loop indexes the list without checking. The substates
    // are guarded likewise.
    ASSERT_EQ(here->Transitions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("transition " + std::to_string(i));
        ASSERT_NE(here->Transitions[i].TargetState.Get(), nullptr);
        EXPECT_EQ(here->Transitions[i].TargetState->State, CVUIPanelType::GameSceneState);
        EXPECT_EQ(here->Transitions[i].Delay, transitions[i].delay);
        EXPECT_EQ(here->Transitions[i].UseBlackFade, transitions[i].fade);
    }
    ASSERT_EQ(root->SubStateList.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("substate " + std::to_string(i));
        ASSERT_NE(root->SubStateList[i].TargetState.Get(), nullptr);
        EXPECT_EQ(root->SubStateList[i].TargetState->Type, CVUIPanelType::LairHub);
        EXPECT_EQ(root->SubStateList[i].Delay, substates[i].delay);
        EXPECT_EQ(root->SubStateList[i].UseBlackFade, substates[i].fade);
    }
    Platform::Object::Destroy(made);
    Step();

    // An edge with a delay below 0, a fade that is no truth value or a key of its own is refused, named.
    const struct {
        const char* edge;
        const char* error;
    } refused[] = {
            {R"({"link": "There", "Delay": -1})", "Delay of at least 0"},
            {R"({"link": "There", "UseBlackFade": 1})", "UseBlackFade to be true or false"},
            {R"({"link": "There", "Wait": 1})", "\"Wait\""},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.edge);
        // The edge is spliced into a document that is otherwise well formed, so the refusal comes
        // from the edge. The error is searched for the row's text, not compared whole: a 1 for the
        // fade must be refused as not being true or false, not converted.
        auto bad = nlohmann::json::parse(std::string(R"({"objects": [
            {"name": "Here", "components": [{"type": "CVUISceneState", "fields": {"State": "LairSceneState", "Transitions": [)") + row.edge + R"(]}}]},
            {"name": "There", "parent": "Here", "components": [{"type": "CVUISceneState", "fields": {"State": "GameSceneState"}}]}]})");
        auto result = Platform::SceneTemplate::Parse(bad, "bad-edges");
        ASSERT_FALSE(result);
        EXPECT_NE(result.Error.find(row.error), std::string::npos) << result.Error;
    }
}

// The shipped level's way back to the lair holds the black for half a second, 30 frames at 60 a
// second, before the lair's loading starts.
TEST_F(SceneStatesInTheGameTest, TheLevelsWayBackToTheLairHoldsTheBlackHalfASecondBeforeTheLairLoads) {
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    Corvane::UI::CVUISceneState* game = machine->SceneStateByType(CVUIPanelType::GameSceneState);
    ASSERT_NE(game, nullptr);
    // Puts the machine in the level without loading it, so that OpenState leaves from the game
    // state and uses its edge to the lair.
    machine->CurrentState = game;
    Platform::UI::Panel* fade = machine->FadePanel.Get();
    ASSERT_NE(fade, nullptr);
    machine->OpenState(CVUIPanelType::LairSceneState);
    int frames = 0;
    // Waits for the fade to be full, however long its rise takes, and checks before each step that
    // loading has not begun. The limit of 600 frames, 10 seconds at 60 a second, ends the loop if
    // the black never comes.
    while (fade->Alpha < 1.0f && frames < 600) {
        ASSERT_EQ(machine->StateBeingLoaded(), nullptr) << "loading before the black is up, frame " << frames;
        Step();
        ++frames;
    }
    ASSERT_EQ(fade->Alpha, 1.0f) << "the black never came up";
    int held = 0;
    // Counts the frames from full black to the start of loading, and fails if the black weakens on
    // the way. The same limit applies, so the check after the loop tells a finished wait from one
    // that ran out.
    while (machine->StateBeingLoaded() == nullptr && held < 600) {
        EXPECT_EQ(fade->Alpha, 1.0f);
        Step();
        ++held;
    }
    ASSERT_NE(machine->StateBeingLoaded(), nullptr) << "the machine never left the level";
    EXPECT_EQ(machine->StateBeingLoaded()->State, CVUIPanelType::LairSceneState);
    // Half a second at 60 frames is 30. One frame either way is allowed, so 29 to 31 pass, since
    // the frame on which the black fills or the loading starts may fall on either side of the
    // count.
    EXPECT_NEAR(held, 30, 1) << "frames of black before the loading";
}

}  // namespace
