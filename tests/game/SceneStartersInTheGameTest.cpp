// The menu scenes' starters as the game ships them: the lair's sets up the world of a small level and
// its music and frees what it leaves once the next scene has loaded; boss selection's makes the scene
// runnable without the boot and sets its graphics quality, at which its ornaments are kept or go.

#include <gtest/gtest.h>

#include <string>

#include "app/Global.h"
#include "app/starters/MenuAISceneStarter.h"
#include "app/starters/StarterPreLoad.h"
#include "game/GameScenes.h"
#include "level/presentation/GraphicsQuality.h"
#include "platform/assets/UnusedAssets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "player/handler/PlayerHandler.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "units/core/world/WorldManager.h"

namespace {

using Corvane::App::MenuAISceneStarter;
using Corvane::Gameplay::Gfx::GraphicsQuality;
using Corvane::Game::GameScenes;

class SceneStartersInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    // The graphics quality is a global, and a test here may leave it changed, either by assigning
    // it or by running boss selection's starter. It goes back to its default value here, so the
    // next test does not inherit, say, High from the last row of the ornaments test.
    void TearDown() override {
        Corvane::Global::GraphicsQuality = GraphicsQuality{};
        ShippedLairFixture::TearDown();
    }
};

TEST_F(SceneStartersInTheGameTest, TheLairsStarterRunsASmallLevelsWorldUntilTheNextSceneAndFreesWhatItLeft) {
    GameScenes::Register();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(std::string(GameScenes::LairScene)));
    Step(5);
    // Held through an ObjectRef because the starter dies with its scene: the reference reads as
    // null afterwards, where a raw pointer would dangle at the check that it has gone.
    const Platform::ObjectRef<MenuAISceneStarter> starter(Platform::Object::FindObjectOfType<MenuAISceneStarter>());
    ASSERT_NE(starter.Get(), nullptr) << "the lair ships its starter";
    EXPECT_TRUE(starter->IsSetUp());
    EXPECT_TRUE(Corvane::Gameplay::Unit::World::WorldManager::IsSetup()) << "the lair's world grid from its cached world";
    ASSERT_NE(Corvane::UI::CVUIState::CurrentState(), nullptr) << "the lair's state holder entered its state";

    // Read before the next scene is asked for, so requests made while the lair was loading do not
    // count. The test asks for growth over this reading, not for an exact number.
    const int before = Platform::UnusedAssets::Requests();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(std::string(GameScenes::CharacterSelectionScene)));
    Step(3);
    EXPECT_EQ(starter.Get(), nullptr) << "its object goes with its release";
    EXPECT_FALSE(Corvane::Gameplay::Unit::World::WorldManager::IsSetup());
    EXPECT_GT(Platform::UnusedAssets::Requests(), before) << "the release frees what nothing refers to";
}

TEST_F(SceneStartersInTheGameTest, BossSelectionStartedWithoutTheBootGetsTheBootsStateMachineAndKeepsThePlayersHandler) {
    // With no state machine around at the start, the one found after the scene is built must have
    // come from building and running it.
    ASSERT_EQ(Platform::Object::FindObjectOfType<Corvane::UI::CVUIStateMachine>(), nullptr);
    ASSERT_TRUE(GameScenes::Build("characterselection"));
    Step(2);
    ASSERT_NE(Platform::Object::FindObjectOfType<Corvane::App::StarterPreLoad>(), nullptr);
    auto* machine = Platform::Object::FindObjectOfType<Corvane::UI::CVUIStateMachine>();
    ASSERT_NE(machine, nullptr) << "the boot's state machine, copied from its template";
    EXPECT_TRUE(machine->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(machine->SceneStateByType(Corvane::UI::CVUIPanelType::LairSceneState), nullptr);
    // The fixture has already made a player's handler. The count of 1 shows that no second one was
    // added, and the next check that the instance in use is still the fixture's own.
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::Players::PlayerHandler>().size(), 1u) << "the player's handler stays the one";
    EXPECT_EQ(Corvane::Players::PlayerHandler::Instance(), handler);
    EXPECT_EQ(Corvane::Global::GraphicsQuality, GraphicsQuality::Low) << "the scene's authored quality";
}

TEST_F(SceneStartersInTheGameTest, BossSelectionsOrnamentsAreKeptOnlyAtTheQualitiesTheyName) {
    const struct {
        GraphicsQuality quality;
        bool mist;
    } rows[] = {{GraphicsQuality::Low, false}, {GraphicsQuality::Medium, true}, {GraphicsQuality::High, true}};
    for (const auto& row : rows) {
        // Set before the scene is built, so the quality is in place before the new scene's
        // ornaments exist. Setting it after the step would leave them judged by the previous row's
        // value.
        Corvane::Global::GraphicsQuality = row.quality;
        GameScenes::Release();
        ASSERT_TRUE(GameScenes::Build("characterselection"));
        Step();
        // The presence of the object is compared with the row's flag, so the check works both
        // ways: at Low a mist that is found fails, at Medium and High a missing one does.
        EXPECT_EQ(Platform::GameObject::Find("StageMist") != nullptr, row.mist) << static_cast<int>(row.quality);
        EXPECT_NE(Platform::GameObject::Find("StageTorches"), nullptr) << "named at every quality: " << static_cast<int>(row.quality);
        // Clears this row's scene before the next is built, as Find goes by name alone: a
        // StageMist left from the Medium row would satisfy the High row even if High had dropped
        // its own.
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
    }
}

}  // namespace
