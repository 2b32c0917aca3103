#include "level/flow/scene/LevelServices.h"

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/projectiles/LootController.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "level/flow/spawn/ObjectiveSpawnPointController.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/TriggerStaySpawnPointController.h"
#include "level/flow/spawn/TriggeredSpawnPointController.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/hud/InputMarkerHandler.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/potions/PotionManager.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/controllers/StationaryController.h"
#include "units/npc/controllers/StationarySkillesController.h"

namespace Corvane::Level {

namespace {
using namespace Corvane::Gameplay;
using Unit::EntityControllerType;

void SetupController(EntityControllerType kind) {
    switch (kind) {
        case EntityControllerType::BasicUnitController: Unit::Npc::BasicUnitController::Setup(); break;
        case EntityControllerType::StationarySkilless: Unit::Npc::StationarySkillesController::Setup(); break;
        case EntityControllerType::Stationary: Unit::Npc::StationaryController::Setup(); break;
        default: break;
    }
}

void ReleaseController(EntityControllerType kind) {
    switch (kind) {
        case EntityControllerType::BasicUnitController: Unit::Npc::BasicUnitController::Release(); break;
        case EntityControllerType::StationarySkilless: Unit::Npc::StationarySkillesController::Release(); break;
        case EntityControllerType::Stationary: Unit::Npc::StationaryController::Release(); break;
        default: break;
    }
}
}  // namespace

std::vector<EntityControllerType> LevelServices::ControllersToSetUp(const std::vector<EntityControllerType>& needed) {
    std::vector<EntityControllerType> kinds;
    for (EntityControllerType kind : needed) {
        switch (kind) {
            case EntityControllerType::BasicUnitController:
            case EntityControllerType::StationarySkilless:
            case EntityControllerType::Stationary: kinds.push_back(kind); break;
            default: break;
        }
    }
    return kinds;
}

void LevelServices::Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings) {
    GameLoop::GameLoopManager::Setup();
    Gameplay::Level::TriggerStaySpawnPointController::Setup();
    Gameplay::Level::SpawnPointTriggerController::Setup();
    Gameplay::Level::ObjectiveSpawnPointController::Setup();
    Unit::ExpiringEntitiesManager::Setup();
    Gameplay::Level::ProjectileController::Setup();
    Unit::Movement::FollowerManager::Setup();
    Gameplay::Level::LootController::Setup();
    Unit::AliveUtil::Setup();
    Unit::CombatUtil::Setup();
    Unit::BossSkillGizmoUtil::Setup();
    Gameplay::Level::TriggeredSpawnPointController::Setup();
    Tasks::WaitForSecondsManager::Setup();
    UI::InGame::HealthBar::HealthBarUtil::Setup();
    _healthBars = settings.HealthBarsParent != nullptr;
    if (_healthBars) UI::InGame::HealthBar::HealthBarController::Setup(settings.HealthBarsParent, 4.0f);
    // The difficulty: the authored ramp (per frame, so here in the frame order), else the relative
    // difficulty by the player's bosses.
    _ramp = config.HasDifficultyRamp;
    _relative = !_ramp && config.HasDynamicDifficulty && settings.Boss.has_value();
    if (_ramp) {
        Gameplay::Level::UnitLevelController::SetupDifficultyRamp(config.DifficultyRamp);
    } else if (_relative) {
        Gameplay::Level::UnitLevelController::SetupRelativeDifficulty(*settings.Boss, settings.HiredBoss ? &*settings.HiredBoss : nullptr,
                                                                      config.Tiers);
    } else if (config.HasDynamicDifficulty) {
        Platform::Debug::LogError("LevelServices: a dynamic difficulty without the player's boss; the units keep their levels");
    }
    Unit::UnitRegister::Setup();
    Unit::UnitRegister::EnemiesCountLimit = config.MaxEnemiesAlive;
    Inputs::InputHandler::Setup();
    Gameplay::Level::SpawnPointUtil::Setup();
    Unit::BossControllerUtil::Setup();
    Unit::Controllers::BossController::Setup();
    Unit::Controllers::AIBossController::Setup();
    _controllers = ControllersToSetUp(config.NeededSpawners);
    for (EntityControllerType kind : _controllers) SetupController(kind);
    Unit::Movement::MovementManager::Setup();
    Gizmos::GizmoManager::Setup();
    Tasks::DeathManager::Setup();
    Unit::Skills::SkillAnimationManager::Setup();
    Unit::ApplicableEffectManager::Setup();
    Unit::Movement::PathfindUtil::Setup();
    Tasks::TaskUtil::Setup();
    Pool::GlobalPool::Setup();
    Pool::Scene::ScenePool::Setup();
    Unit::Potions::PotionManager::Setup();
    Inputs::InputMarkerHandler::Setup();
    _setUp = true;
}

void LevelServices::Release() {
    if (!_setUp) return;
    _setUp = false;
    Unit::ExpiringEntitiesManager::Release();
    Gameplay::Level::TriggerStaySpawnPointController::Release();
    Gameplay::Level::SpawnPointTriggerController::Release();
    Gameplay::Level::ObjectiveSpawnPointController::Release();
    Gameplay::Level::ProjectileController::Release();
    Unit::Movement::FollowerManager::Release();
    Gameplay::Level::LootController::Release();
    Unit::BossSkillGizmoUtil::Release();
    Unit::AliveUtil::Release();
    Unit::CombatUtil::Release();
    Gameplay::Level::TriggeredSpawnPointController::Release();
    Tasks::WaitForSecondsManager::Release();
    if (_healthBars) UI::InGame::HealthBar::HealthBarController::Release();
    UI::InGame::HealthBar::HealthBarUtil::Release();
    Inputs::InputHandler::Release();
    Unit::Controllers::AIBossController::Release();
    Unit::Controllers::BossController::Release();
    Unit::BossControllerUtil::Release();
    Unit::Movement::MovementManager::Release();
    for (EntityControllerType kind : _controllers) ReleaseController(kind);
    _controllers.clear();
    if (_ramp) {
        Gameplay::Level::UnitLevelController::ReleaseDifficultyRamp();
    } else if (_relative) {
        Gameplay::Level::UnitLevelController::ReleaseRelativeDifficulty();
    }
    _ramp = false;
    _relative = false;
    Unit::UnitRegister::Release();
    Gameplay::Level::SpawnPointUtil::Release();
    Gizmos::GizmoManager::Release();
    Tasks::DeathManager::Release();
    Unit::Skills::SkillAnimationManager::Release();
    Unit::ApplicableEffectManager::Release();
    Unit::Movement::PathfindUtil::Release();
    Tasks::TaskUtil::Release();
    Pool::GlobalPool::Release();
    Pool::Scene::ScenePool::Release();
    GameLoop::GameLoopManager::Release();
    Unit::Potions::PotionManager::Release();
    Inputs::InputMarkerHandler::Release();
}

}  // namespace Corvane::Level
