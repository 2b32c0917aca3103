#include "level/flow/scene/LevelServices.h"

#include "level/flow/scene/ITutorialSkillBar.h"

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
#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/followers/DialogUtil.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/hud/InputMarkerHandler.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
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
#include "units/core/rules/NameUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/controllers/StationaryController.h"
#include "units/npc/controllers/StationarySkillesController.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsCannonController.h"
#include "units/npc/encounters/genius/GeniusRingController.h"
#include "units/npc/encounters/hammertime/HammerTimeHolesController.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossController.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "level/LevelContext.h"

namespace Corvane::Level {

LevelServices::State& LevelServices::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

namespace {
using namespace Corvane::Gameplay;
using Unit::EntityControllerType;

void SetupController(EntityControllerType kind) {
    using namespace Unit::Encounters;
    switch (kind) {
        case EntityControllerType::BasicUnitController: Unit::Npc::BasicUnitController::Setup(); break;
        case EntityControllerType::StationarySkilless: Unit::Npc::StationarySkillesController::Setup(); break;
        case EntityControllerType::OutpostTowerBoss: OutpostTowerBossController::Setup(); break;
        case EntityControllerType::Stationary: Unit::Npc::StationaryController::Setup(); break;
        case EntityControllerType::BallController: BallController::Setup(); break;
        case EntityControllerType::EBCannonController: ExplosionBarrelsCannonController::Setup(); break;
        case EntityControllerType::HTHolesController: HammerTimeHolesController::Setup(); break;
        case EntityControllerType::GRingController: GeniusRingController::Setup(); break;
        case EntityControllerType::EvilBossController: EvilBossController::Setup(); break;
        default: break;
    }
}

void ReleaseController(EntityControllerType kind) {
    using namespace Unit::Encounters;
    switch (kind) {
        case EntityControllerType::BasicUnitController: Unit::Npc::BasicUnitController::Release(); break;
        case EntityControllerType::StationarySkilless: Unit::Npc::StationarySkillesController::Release(); break;
        case EntityControllerType::OutpostTowerBoss: OutpostTowerBossController::Release(); break;
        case EntityControllerType::Stationary: Unit::Npc::StationaryController::Release(); break;
        case EntityControllerType::BallController: BallController::Release(); break;
        case EntityControllerType::EBCannonController: ExplosionBarrelsCannonController::Release(); break;
        case EntityControllerType::HTHolesController: HammerTimeHolesController::Release(); break;
        case EntityControllerType::GRingController: GeniusRingController::Release(); break;
        case EntityControllerType::EvilBossController: EvilBossController::Release(); break;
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
            case EntityControllerType::OutpostTowerBoss:
            case EntityControllerType::Stationary:
            case EntityControllerType::BallController:
            case EntityControllerType::EBCannonController:
            case EntityControllerType::HTHolesController:
            case EntityControllerType::GRingController:
            case EntityControllerType::EvilBossController: kinds.push_back(kind); break;
            default: break;
        }
    }
    return kinds;
}

void LevelServices::Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings) {
    // The first tutorial's scene: a shorter list, its own input, skill bar and boss controller, and a
    // fixed pair of NPC controllers.
    const bool tutorial = settings.FirstTutorial;
    S()._firstTutorial = tutorial;
    GameLoop::GameLoopManager::Setup();
    Gameplay::Level::TriggerStaySpawnPointController::Setup();
    if (!tutorial) Unit::NameUtil::Setup(Corvane::Util::Alias::Get<Corvane::Units::NameCollectionAsset>(),
                          [](const std::string& key) { return Corvane::Util::LocalizedText::Get(key); });
    Gameplay::Level::SpawnPointTriggerController::Setup();
    if (!tutorial) Gameplay::Level::ObjectiveSpawnPointController::Setup();
    Unit::ExpiringEntitiesManager::Setup();
    Gameplay::Level::ProjectileController::Setup();
    Unit::Movement::FollowerManager::Setup();
    if (!tutorial) Gameplay::Level::LootController::Setup();
    Unit::AliveUtil::Setup();
    Unit::CombatUtil::Setup();
    Unit::BossSkillGizmoUtil::Setup();
    if (!tutorial) Gameplay::Level::TriggeredSpawnPointController::Setup();
    Tasks::WaitForSecondsManager::Setup();
    UI::InGame::HealthBar::HealthBarUtil::Setup();
    S()._healthBars = settings.HealthBarsParent != nullptr;
    if (S()._healthBars) UI::InGame::HealthBar::HealthBarController::Setup(settings.HealthBarsParent, 4.0f);
    // The difficulty: the authored ramp (per frame, so here in the frame order), else the relative
    // difficulty by the player's bosses.
    S()._ramp = config.HasDifficultyRamp;
    S()._relative = !S()._ramp && config.HasDynamicDifficulty && settings.Boss.has_value();
    if (S()._ramp) {
        Gameplay::Level::UnitLevelController::SetupDifficultyRamp(config.DifficultyRamp);
    } else if (S()._relative) {
        const bool hired = settings.HiredBoss.has_value() && !tutorial;
        Gameplay::Level::UnitLevelController::SetupRelativeDifficulty(*settings.Boss, hired ? &*settings.HiredBoss : nullptr, config.Tiers);
    } else if (config.HasDynamicDifficulty) {
        Platform::Debug::LogError("LevelServices: a dynamic difficulty without the player's boss; the units keep their levels");
    }
    Unit::UnitRegister::Setup();
    Unit::UnitRegister::EnemiesCountLimit() = config.MaxEnemiesAlive;
    if (tutorial) {
        Inputs::InitialTutorialInputHandler::SetupTutorialInput();
    } else {
        Inputs::InputHandler::Setup();
    }
    Gameplay::Level::SpawnPointUtil::Setup();
    if (tutorial) {
        S()._tutorialSkillBar = settings.TutorialSkillBar;
        if (S()._tutorialSkillBar != nullptr) S()._tutorialSkillBar->Setup(settings.SkillBar);
    } else {
        Corvane::Gameplay::UI::Ingame::BossSkillBarHandler::Setup(settings.SkillBar, settings.SkillBarHost);
    }
    Unit::BossControllerUtil::Setup();
    if (tutorial) {
        Unit::Controllers::InitialTutorialBossController::Setup();
    } else {
        Unit::Controllers::BossController::Setup();
        Unit::Controllers::AIBossController::Setup();
    }
    S()._controllers = tutorial ? std::vector<EntityControllerType>{EntityControllerType::BasicUnitController, EntityControllerType::StationarySkilless}
                            : ControllersToSetUp(config.NeededSpawners);
    for (EntityControllerType kind : S()._controllers) SetupController(kind);
    Unit::Movement::MovementManager::Setup();
    Gizmos::GizmoManager::Setup();
    Tasks::DeathManager::Setup();
    Unit::Skills::SkillAnimationManager::Setup();
    Unit::ApplicableEffectManager::Setup();
    Unit::Movement::PathfindUtil::Setup();
    Tasks::TaskUtil::Setup();
    Corvane::Gameplay::Lighting::VertexLightingUtil::Setup(settings.VertexLighting);
    // A grid somebody else built (a test's own level) is left as it is.
    S()._world = settings.World.has_value() && !Unit::World::WorldManager::IsSetup();
    if (S()._world) Unit::World::WorldManager::SetupWithWorldCacheData(*settings.World);
    Pool::GlobalPool::Setup();
    Pool::Scene::ScenePool::Setup();
    if (!tutorial) Unit::Potions::PotionManager::Setup();
    Inputs::InputMarkerHandler::Setup();
    static const Corvane::Dialogue::DialogueScriptableObject noDialogues;
    Corvane::Dialogue::DialogUtil::Setup(settings.Dialogues != nullptr ? *settings.Dialogues : noDialogues);
    S()._setUp = true;
}

void LevelServices::Release(void (*afterControllers)()) {
    if (!S()._setUp) return;
    S()._setUp = false;
    const bool tutorial = S()._firstTutorial;
    S()._firstTutorial = false;
    Unit::ExpiringEntitiesManager::Release();
    if (!tutorial) {
        Gameplay::Level::TriggerStaySpawnPointController::Release();
        Gameplay::Level::SpawnPointTriggerController::Release();
        Gameplay::Level::ObjectiveSpawnPointController::Release();
    }
    Gameplay::Level::ProjectileController::Release();
    Unit::Movement::FollowerManager::Release();
    if (!tutorial) Gameplay::Level::LootController::Release();
    Unit::BossSkillGizmoUtil::Release();
    Unit::AliveUtil::Release();
    Unit::CombatUtil::Release();
    if (!tutorial) Gameplay::Level::TriggeredSpawnPointController::Release();
    Tasks::WaitForSecondsManager::Release();
    if (S()._healthBars) UI::InGame::HealthBar::HealthBarController::Release();
    UI::InGame::HealthBar::HealthBarUtil::Release();
    if (tutorial) {
        Gameplay::Level::SpawnPointTriggerController::Release();
        Gameplay::Level::TriggerStaySpawnPointController::Release();
    }
    Inputs::InputHandler::Release();
    // Set up by the level's start task, after the services; released here, in the services' order.
    UI::InGame::UIFollowers::UIFollowerController::Release();
    if (tutorial) {
        Unit::Controllers::InitialTutorialBossController::Release();
        Unit::BossControllerUtil::Release();
        if (S()._tutorialSkillBar != nullptr) S()._tutorialSkillBar->Release();
        S()._tutorialSkillBar = nullptr;
        Unit::Movement::MovementManager::Release();
    } else {
        Unit::Controllers::AIBossController::Release();
        Unit::Controllers::BossController::Release();
        Unit::BossControllerUtil::Release();
        Corvane::Gameplay::UI::Ingame::BossSkillBarHandler::Release();
        Unit::Movement::MovementManager::Release();
        Corvane::Dialogue::DialogUtil::Release();
    }
    for (EntityControllerType kind : S()._controllers) ReleaseController(kind);
    S()._controllers.clear();
    if (afterControllers != nullptr) afterControllers();
    // The tutorial's script sets the ramp up for its last step, so the tutorial always releases it.
    if (S()._ramp || tutorial) {
        Gameplay::Level::UnitLevelController::ReleaseDifficultyRamp();
    } else if (S()._relative) {
        Gameplay::Level::UnitLevelController::ReleaseRelativeDifficulty();
    }
    S()._ramp = false;
    S()._relative = false;
    Unit::UnitRegister::Release();
    Gameplay::Level::SpawnPointUtil::Release();
    Gizmos::GizmoManager::Release();
    Tasks::DeathManager::Release();
    Unit::Skills::SkillAnimationManager::Release();
    Unit::ApplicableEffectManager::Release();
    Unit::Movement::PathfindUtil::Release();
    Tasks::TaskUtil::Release();
    Corvane::Gameplay::Lighting::VertexLightingUtil::Release();
    if (S()._world) Unit::World::WorldManager::Release();
    S()._world = false;
    Pool::GlobalPool::Release();
    Pool::Scene::ScenePool::Release();
    GameLoop::GameLoopManager::Release();
    if (!tutorial) Unit::Potions::PotionManager::Release();
    Inputs::InputMarkerHandler::Release();
    if (tutorial) {
        Corvane::Dialogue::DialogUtil::Release();
    } else {
        Unit::NameUtil::Release();
    }
}

}  // namespace Corvane::Level
