#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/GameFixture.h"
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

// The content level of the swamp played in the game's own level scene, for the whole-game tests.
// The content level of the swamp played in the game's own level scene: its set-up through the
// game's host, the player's boss built from its record and fighting on its own (auto-fight), the
// heroes from the level's spawner content, the end through the level's conditions.
class LevelPlayFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Configuration::UnitConfigurationAsset>("UnitConfiguration");
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(units && bosses && skills);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units.Asset);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(bosses.Asset);
        Util::Alias::Set<Units::SkillCollectionAsset>(skills.Asset);
        auto location = Platform::AssetLoader::Load<Level::LocationAsset>("levels/swamp", "Location");
        ASSERT_TRUE(location) << location.Error;
        swamp = *location.Asset;
        ASSERT_EQ(swamp.Levels.size(), 2u);

        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* manager = Platform::GameObject::Create("GameManager");
        Platform::Object::DontDestroyOnLoad(manager);
        manager->AddComponent<App::GameManager>();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(handlerObject);
        handler = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        GiveThePlayerItsBoss();
        // The engine's reset forgot the scenes the game registered: the level scene comes again, as the runner registers it.
        Game::LevelScene::Register();
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
    }
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Level::GameplaySceneConfig::Release();
        Game::LevelSceneLoader::ReleaseLevelContent();
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        GameFixture::TearDown();
    }

    // The player's one boss, a level 10 dragon warrior.
    void GiveThePlayerItsBoss() {
        auto boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 7;
        boss->Name = "Smaug";
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->InitializeBoss();
        boss->SetExperienceLevel(10);
        handler->Player->Bosses.push_back(boss);
    }
    // Enters the level as the gameplay scene state does, and plays until it has ended (or a cap of game time).
    LevelPlaySnapshot Play(int levelIndex, float maxSeconds) {
        Level::LevelManager::CurrentLevel = &swamp.Levels[static_cast<std::size_t>(levelIndex)];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        const int frames = static_cast<int>(maxSeconds / Dt);
        for (int i = 0; i < frames && !LevelPlayReport::Current().Ended; ++i) Step(1, Dt);
        // The end wait, then the result substate.
        Step(static_cast<int>(2.0f / Dt), Dt);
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
        Step(static_cast<int>(2.0f / RunnerDt), RunnerDt);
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
        EXPECT_EQ(Units::Items::IModelAssetSource::Current, nullptr);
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

    static constexpr float Dt = 1.0f / 30.0f;
    static constexpr float RunnerDt = 0.016666668f;
    static constexpr float MaxLevelSeconds = 120.0f;
    Level::LocationAsset swamp;
    Players::PlayerHandler* handler = nullptr;
};

}  // namespace TestSupport
