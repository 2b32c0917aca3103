// The level's trigger checker, as the game installs it, hears the game manager's level end.

#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "support/GameFixture.h"

namespace {

using Corvane::App::GameManager;
using Corvane::Gameplay::Level::SpawnPointTriggerController;

class TriggerCheckerSeamTest : public TestSupport::GameFixture {};

TEST_F(TriggerCheckerSeamTest, TheGameHandsTheCheckerTheGameManagersLevelCompleteEvent) {
    ASSERT_NE(SpawnPointTriggerController::LevelCompleteEvent, nullptr) << "installed by the game";
    EXPECT_EQ(SpawnPointTriggerController::LevelCompleteEvent(), nullptr) << "no game manager yet";

    auto* manager = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(SpawnPointTriggerController::LevelCompleteEvent(), &manager->onLevelComplete);

    // The checker's set-up leaves its handler on the manager's event; the level's end takes it off.
    const auto before = manager->onLevelComplete.Count();
    SpawnPointTriggerController::Setup();
    EXPECT_EQ(manager->onLevelComplete.Count(), before + 1);
    manager->CallLevelComplete(true);
    EXPECT_EQ(manager->onLevelComplete.Count(), before) << "once heard, the checker's handler leaves";
    SpawnPointTriggerController::Release();

    // The checker of the next level listens again, and its release leaves the event too.
    SpawnPointTriggerController::Setup();
    EXPECT_EQ(manager->onLevelComplete.Count(), before + 1);
    SpawnPointTriggerController::Release();
    EXPECT_EQ(manager->onLevelComplete.Count(), before);
}

}  // namespace
