#include "level/flow/scene/GameplaySceneConfig.h"

#include "core/loop/WaitForSecondsManager.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Level {

namespace {
using namespace Corvane::Gameplay;

constexpr std::int32_t AllButAnimation = Unit::StopOption::All & ~Unit::StopOption::Animation;

void StopAndPauseUnits() {
    if (!Unit::UnitRegister::IsSetup()) return;
    Unit::UnitRegister::Entities().ExecuteOnAll([](Unit::Components::IUnitComponent* unit) {
        Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || entity->GetEntityKind() != Unit::EntityKind::Unit) return;
        Unit::EntityUtil::StopEntity(*entity, AllButAnimation);
        if (auto* status = Unit::EntityUtil::GetStatus(*entity)) Unit::StatusUtil::AddStatus(*status, Unit::EntityStatus::Paused);
    });
}
}  // namespace

void GameplaySceneConfig::Start() {
    _instance = this;
    LevelManager::Setup(LevelManager::CurrentLevel);
}

void GameplaySceneConfig::SpawnerLoaded(const Platform::GameObject& spawnerTemplate) {
    if (LevelServices::IsSetUp()) {
        Platform::Debug::LogError("GameplaySceneConfig.SpawnerLoaded: the level is already set up; ignored");
        return;
    }
    Platform::GameObject* spawner = Platform::Object::Instantiate(&spawnerTemplate);
    auto* config = spawner != nullptr ? spawner->GetComponentInChildren<Gameplay::Level::LevelConfig>(true) : nullptr;
    if (config == nullptr) {
        Platform::Debug::LogError("GameplaySceneConfig.SpawnerLoaded: \"" + spawnerTemplate.Name() + "\" has no LevelConfig");
        if (spawner != nullptr) Platform::Object::Destroy(spawner);
        return;
    }
    LevelConfig = config;
    LevelServices::Setup(*config, {});
    if (_sceneLoadedSubscription == 0) {
        _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([](Platform::Scene&) { Release(); });
    }
    OnSetupComplete();
    if (Platform::GameObject* holders = config->SpawnPointHolders.Get()) holders->SetActive(true);
    Gameplay::Level::LevelConditionManager::Instance()->SetupLevelConditions();
}

void GameplaySceneConfig::OnSetupComplete() {
    _actionsReady = true;
    _finished = false;
}

void GameplaySceneConfig::FinishGame(bool isVictorious) {
    if (!_actionsReady) {
        Platform::Debug::LogWarning("GameplaySceneConfig.FinishGame: the level is not set up (or already released); ignored");
        return;
    }
    if (_finished) {
        Platform::Debug::LogWarning("GameplaySceneConfig.FinishGame: the level has already ended; ignored");
        return;
    }
    _finished = true;
    Success = isVictorious;
    StopAndPauseUnits();
    if (Unit::Controllers::BossController::Instance() != nullptr) Unit::Controllers::BossController::StopAndPauseAll(AllButAnimation);
    if (Unit::Controllers::AIBossController::Instance() != nullptr) Unit::Controllers::AIBossController::StopAndPauseAll(AllButAnimation);
    const std::uint32_t generation = _generation;
    auto open = [generation, isVictorious]() {
        if (generation != _generation) return;
        if (isVictorious) {
            Victory();
        } else {
            Failure();
        }
    };
    if (Gameplay::Tasks::WaitForSecondsManager::IsSetUp()) {
        Gameplay::Tasks::WaitForSecondsManager::WaitForSeconds(isVictorious ? TimeToWaitAfterSuccess : TimeToWaitAfterFailure, open);
    } else {
        open();
    }
}

void GameplaySceneConfig::Victory() {
    if (ResultStates != nullptr) ResultStates->OpenVictory();
}

void GameplaySceneConfig::Failure() {
    if (ResultStates != nullptr) ResultStates->OpenFailure();
}

void GameplaySceneConfig::Release() {
    if (_sceneLoadedSubscription != 0) {
        Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
        _sceneLoadedSubscription = 0;
    }
    Success = false;
    if (Gameplay::Level::LevelConditionManager::HasInstance()) Gameplay::Level::LevelConditionManager::Instance()->ClearAll();
    LevelServices::Release();
    LevelConfig = Platform::ObjectRef<Gameplay::Level::LevelConfig>();
    if (GameplaySceneConfig* instance = _instance.Get()) Platform::Object::Destroy(instance->GetGameObject());
    _instance = Platform::ObjectRef<GameplaySceneConfig>();
    _actionsReady = false;
    _finished = false;
    ++_generation;
}

}  // namespace Corvane::Level
