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

namespace {

using Corvane::Game::GameScenes;
using Corvane::Level::LevelManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIStateMachine;

class SceneStatesInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    CVUIStateMachine* ShippedMachine() {
        // The scenes the game binds to the scene manager, as its start-up binds them.
        GameScenes::Register();
        const Platform::SceneTemplate* shipped = GameScenes::Template("boot/UIStateMachine");
        if (shipped == nullptr) return nullptr;
        machineObject = shipped->Instantiate(nullptr);
        Step();
        return machineObject->GetComponent<CVUIStateMachine>();
    }
    Platform::GameObject* machineObject = nullptr;
};

TEST_F(SceneStatesInTheGameTest, TheLairLoadsTheSceneOfThePlayersStage) {
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    Corvane::UI::CVUISceneState* lair = machine->SceneStateByType(CVUIPanelType::LairSceneState);
    ASSERT_NE(lair, nullptr);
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
        handler->Player->Progression = row.progression;
        EXPECT_EQ(lair->StateScene(), row.scene) << row.progression.size() << " marks";
        EXPECT_EQ(lair->StateSceneAssetBundle(), "") << "the lair's scenes are built into the game";
        EXPECT_TRUE(Platform::SceneManager::HasSceneBuilder(lair->StateScene())) << row.scene;
    }
}

TEST_F(SceneStatesInTheGameTest, TheLevelLoadsTheSceneOfTheLocationSetUpWhenTheLoadingSceneHasLoaded) {
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    Corvane::UI::CVUISceneState* game = machine->SceneStateByType(CVUIPanelType::GameSceneState);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->StateScene(), "Game");

    Corvane::Level::LocationAsset caves;
    caves.SceneName = "Caves";
    caves.SceneAssetBundleName = "scenes/caves";
    LevelManager::NextLocation = &caves;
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
    LevelManager::LevelChange();
    EXPECT_EQ(LevelManager::OnLevelChange.Count(), listening - 1);
}

TEST_F(SceneStatesInTheGameTest, TheDevelopmentStateSetsUpTheFirstLevelOfItsLocationAsItIsMadeAndIsNoShippedSceneState) {
    ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    CVUIStateMachine* machine = ShippedMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->SceneStateByType(CVUIPanelType::GameTestSceneState), nullptr) << "a player never meets the development state";
    const auto locations = holder->Get<Corvane::Level::Slots::Locations>();
    ASSERT_TRUE(locations);
    Corvane::Level::LocationAsset* swamp = nullptr;
    for (auto& location : *locations) {
        if (location.Id == 11) swamp = &location;
    }
    ASSERT_NE(swamp, nullptr);
    ASSERT_FALSE(swamp->Levels.empty());
    Platform::Time::targetFrameRate = -1;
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
    ASSERT_NE(static_cast<Corvane::Level::Level*>(LevelManager::CurrentLevel), nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel->Id, 1101) << "the location's first level";
    EXPECT_EQ(Platform::Time::targetFrameRate, 60);
    EXPECT_EQ(state->StateScene(), swamp->SceneName);
    EXPECT_EQ(machine->OnEnterStateStart.Count(), entryListeners + 1);

    // It follows later level changes as every level state does.
    Corvane::Level::LocationAsset caves;
    caves.SceneName = "Caves";
    caves.SceneAssetBundleName = "scenes/caves";
    LevelManager::CurrentLocation = &caves;
    LevelManager::LevelChange();
    EXPECT_EQ(state->StateScene(), "Caves");

    // Gone, it leaves nothing registered on the machine or the level manager.
    Platform::Object::Destroy(placed);
    Step();
    EXPECT_EQ(machine->OnEnterStateStart.Count(), entryListeners);
    EXPECT_EQ(LevelManager::OnLevelChange.Count(), levelListeners);
    machine->OnEnterStateStart.Call(CVUIPanelType::GameTestSceneState);
    Platform::Time::targetFrameRate = -1;
}

}  // namespace
