#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/SwampLevelFixture.h"
#include "app/GameManager.h"
#include "app/assets/CVAssetManager.h"
#include "app/assets/HealthBarTemplates.h"
#include "core/registry/Alias.h"
#include "game/HeadlessBossModels.h"
#include "game/HeadlessBossSkillServices.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/equipment/IModelAssetSource.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/Player.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "ui/CVUIState.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/SoundGroup.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/WorldManager.h"
#include "units/skills/SkillCollectionAsset.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/projectiles/ProjectileController.h"

namespace TestSupport {

using namespace Corvane;
using Game::LevelPlayReport;
using Game::LevelPlaySnapshot;

// The swamp's content levels played to their end in the game's own level scene, for the whole-game
// tests: its set-up through the game's host, the player's boss built from its record and fighting on
// its own (auto-fight), the heroes from the level's spawner content, the end through the level's
// conditions, and the checks that the next load released everything.
class LevelPlayFixture : public SwampLevelFixture {
protected:
    void SetUp() override {
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The menus' model source, which a level replaces for its life.
        gameModels = Units::Items::IModelAssetSource::Current;
        ASSERT_NE(gameModels, nullptr);
    }
    // Enters the level as the gameplay scene state does, and plays until it has ended (or a cap of game time).
    LevelPlaySnapshot Play(int levelIndex, float maxSeconds) {
        Level::LevelManager::CurrentLevel = &swamp.Levels[static_cast<std::size_t>(levelIndex)];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        const int frames = static_cast<int>(maxSeconds / Dt);
        for (int i = 0; i < frames && !LevelPlayReport::Current().Ended; ++i) Step(1, Dt);
        // The end wait, then the result substate.
        Step(Platform::Mathf::FloatToInt(2.0f / Dt), Dt);
        return LevelPlayReport::Current();
    }
    // Enters the level and steps it at the runner's frame time until it has ended, within a budget of
    // game time, then through the end wait to its result substate.
    LevelPlaySnapshot PlayToTheEnd(int levelIndex) {
        Level::LevelManager::CurrentLevel = &swamp.Levels[static_cast<std::size_t>(levelIndex)];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
        int frames = 0;
        for (; frames < budget && !LevelPlayReport::Current().Ended; ++frames) Step(1, RunnerDt);
        EXPECT_LT(frames, budget) << "the level did not end by itself";
        Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
        return LevelPlayReport::Current();
    }
    // Loads the next scene and checks that the level left nothing set up behind it.
    void ExpectTheNextLoadReleasesTheLevel() {
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        EXPECT_FALSE(Level::LevelServices::IsSetUp());
        EXPECT_FALSE(Gameplay::Level::SpawnPointUtil::IsSetup());
        EXPECT_FALSE(Gameplay::Unit::UnitRegister::IsSetup());
        EXPECT_FALSE(Gameplay::Unit::World::WorldManager::IsSetup());
        EXPECT_FALSE(Game::LevelSceneLoader::HasLevelContent());
        EXPECT_EQ(Units::Items::IModelAssetSource::Current, gameModels) << "the level's model source gave the game's back";
        EXPECT_EQ(Level::GameplaySceneConfig::Instance(), nullptr);
        EXPECT_EQ(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr);
    }
    // The free instances of the scene pool of that id (-1: no such pool).
    template <class Pools>
    static int FreeOf(Pools* pools, int id) {
        auto* pool = pools != nullptr ? pools->Item(id, nullptr) : nullptr;
        return pool != nullptr ? pool->FreeCount() : -1;
    }
    static UI::CVUIPanelType CurrentState() {
        const UI::CVUIState* state = UI::CVUIState::CurrentState();
        return state != nullptr ? state->Type : UI::CVUIPanelType::None;
    }

    static constexpr float RunnerDt = 0.016666668f;
    static constexpr float MaxLevelSeconds = 120.0f;
    // The swamp and the player's handler under the names these tests use.
    Level::LocationAsset& swamp = Swamp;
    Players::PlayerHandler*& handler = Handler;
    Units::Items::IModelAssetSource* gameModels = nullptr;
};

}  // namespace TestSupport
