/*
 * Runs ordered tables of set-up and release steps for the subsystems a level scene or a bare unit
 * fight needs. A plan pairs two arrays of tagged function pointers; SetupParts walks the first and
 * Release the second, both skipping the level's own steps when only the unit core was asked for.
 * Choices made on the way in, such as which difficulty mode or controllers were used, are recorded
 * in the context's State, because the release steps get no configuration or settings to decide
 * from. Each set-up therefore needs its own Release, in the same context, before the next one.
 */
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
#include "units/core/ConfigAssetRows.h"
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

// The record lives in the running context rather than in a global, and callers ask for it afresh.
// Setup and Release must run under the same context, or Release reads another fight's flags.
LevelServices::State& LevelServices::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

namespace {
using namespace Corvane::Gameplay;
using Unit::EntityControllerType;

// Maps a controller kind to the static Setup of its class. It must list the same kinds as
// ReleaseController and ControllersToSetUp: a kind added only here would be filtered out of the
// level plan's list, and one lacking a release case would stay set up after the level.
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
        // A kind without a case is passed over silently, with no log.
        default: break;
    }
}

// Mirrors SetupController case for case, so that a recorded list of kinds can be replayed to undo
// the set-up.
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

// Filters the list without reordering it or removing duplicates, so a list of an unhandled kind,
// Ball, Stationary and Ball again gives Ball, Stationary, Ball, and SetupControllers then calls
// the ball controller's Setup twice. The order matters because it becomes the controllers' frame
// order. An empty list gives an empty result.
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

// Gives NameUtil the name collection and a lookup that turns a text key into its localized text.
// Neither depends on the run's settings, so a fight of units alone gets names too.
void LevelServices::SetupNames() {
    // Read at every level's set-up from the miscellaneous bundle the asset manager holds open for the
    // run, and kept by the level only: a copy left in the registry by an earlier level would name this
    // level's units whether or not the bundle is there now.
    Unit::NameUtil::Setup(Corvane::Util::Alias::LoadConfigAsset<Corvane::Units::NameCollectionAsset>(true),
                          [](const std::string& key) {
                              // Read where the table keeps it: a unit named mid-level copies no key.
                              if (const std::string* text = Corvane::Util::LocalizedText::Find(key)) return *text;
                              // Reached only when the table has no entry for the key; Get then
                              // decides what is shown for it. The lambda returns a string by value
                              // on both paths, so the caller holds no pointer into the table.
                              return Corvane::Util::LocalizedText::Get(key);
                          });
}

// The utility is set up in every case, the controller only when there is a parent to put bars
// under. The flag remembers which of the two happened, since the release cannot look at the
// settings again.
void LevelServices::SetupHealthBars(const Settings& settings) {
    UI::InGame::HealthBar::HealthBarUtil::Setup();
    S()._healthBars = settings.HealthBarsParent != nullptr;
    if (S()._healthBars) UI::InGame::HealthBar::HealthBarController::Setup(settings.HealthBarsParent, 4.0f);
}

// Picks at most one of two difficulty modes and records the choice for ReleaseDifficulty.
// withHiredBoss comes from the plan: true for a level, false for the first tutorial.
void LevelServices::SetupDifficulty(const Gameplay::Level::LevelConfig& config, const Settings& settings, bool withHiredBoss) {
    // The authored ramp (per frame, so here in the frame order), else the relative difficulty by the
    // player's bosses.
    S()._ramp = config.HasDifficultyRamp;
    // The ramp wins when a configuration has both. For example, ramp and dynamic both on gives
    // _ramp true and _relative false; dynamic alone with a measured boss gives _relative true;
    // dynamic alone without one leaves both false and falls to the error below.
    S()._relative = !S()._ramp && config.HasDynamicDifficulty && settings.Boss.has_value();
    if (S()._ramp) {
        Gameplay::Level::UnitLevelController::SetupDifficultyRamp(config.DifficultyRamp);
    } else if (S()._relative) {
        // Both conditions are needed: the plan must allow a hired boss and the settings must hold
        // one. Otherwise a null pointer is passed, which stands for no hired boss.
        const bool hired = settings.HiredBoss.has_value() && withHiredBoss;
        // Reading the optional boss is valid here because _relative is true only when it has a
        // value.
        Gameplay::Level::UnitLevelController::SetupRelativeDifficulty(*settings.Boss, hired ? &*settings.HiredBoss : nullptr, config.Tiers);
    } else if (config.HasDynamicDifficulty) {
        // The level still starts in this case. With both flags false, the level plan's release has
        // no difficulty to undo.
        Platform::Debug::LogError("LevelServices: a dynamic difficulty without the player's boss; the units keep their levels");
    }
}

// The limit on living enemies is written at every set-up, so it follows the configuration of the
// level being started and not the previous one.
void LevelServices::SetupUnitRegister(const Gameplay::Level::LevelConfig& config) {
    Unit::UnitRegister::Setup();
    Unit::UnitRegister::EnemiesCountLimit() = config.MaxEnemiesAlive;
}

// The bar is borrowed, not owned: the pointer is kept until ReleaseTutorialSkillBar, so the object
// must live at least that long. Null is allowed and means that the tutorial runs without a bar.
void LevelServices::SetupTutorialSkillBar(const Settings& settings) {
    S()._tutorialSkillBar = settings.TutorialSkillBar;
    if (S()._tutorialSkillBar != nullptr) S()._tutorialSkillBar->Setup(settings.SkillBar);
}

// Takes the list by value and keeps it, because the release must go through exactly these kinds
// and has no configuration to work them out from again.
void LevelServices::SetupControllers(std::vector<EntityControllerType> kinds) {
    S()._controllers = std::move(kinds);
    for (EntityControllerType kind : S()._controllers) SetupController(kind);
}

// Builds the grid only when the settings carry one and none exists yet. _world records that this
// call built it, so ReleaseWorld leaves a grid made elsewhere standing.
void LevelServices::SetupWorld(const Settings& settings) {
    // A grid somebody else built (a test's own level) is left as it is.
    S()._world = settings.World.has_value() && !Unit::World::WorldManager::IsSetup();
    if (S()._world) Unit::World::WorldManager::SetupWithWorldCacheData(*settings.World);
}

void LevelServices::SetupDialogues(const Settings& settings) {
    // Static, so that the reference passed on stays valid after this function returns, whether or
    // not DialogUtil keeps it. Both arms of the choice below are const objects of the same type,
    // so no collection is copied by the choice itself.
    static const Corvane::Dialogue::DialogueScriptableObject noDialogues;
    Corvane::Dialogue::DialogUtil::Setup(settings.Dialogues != nullptr ? *settings.Dialogues : noDialogues);
}

// Undoes SetupHealthBars in reverse, the controller before the utility, and skips the controller
// when no parent was given.
void LevelServices::ReleaseHealthBars() {
    if (S()._healthBars) UI::InGame::HealthBar::HealthBarController::Release();
    UI::InGame::HealthBar::HealthBarUtil::Release();
}

// Forgets the borrowed bar once it is released, so no pointer to it outlives the level and a
// second call does nothing.
void LevelServices::ReleaseTutorialSkillBar() {
    if (S()._tutorialSkillBar != nullptr) S()._tutorialSkillBar->Release();
    S()._tutorialSkillBar = nullptr;
}

// Releases the kinds in the order they were set up, not in reverse, then empties the list. The
// hook runs even when the list was empty. The step is tagged as unit core in both plans, so the
// hook also runs after SetupUnitCore.
void LevelServices::ReleaseControllers(void (*afterControllers)()) {
    for (EntityControllerType kind : S()._controllers) ReleaseController(kind);
    S()._controllers.clear();
    if (afterControllers != nullptr) afterControllers();
}

// At most one branch runs. With alwaysRamp false this follows the recorded choice, and does
// nothing when neither flag is set; with alwaysRamp true the ramp is released even though _ramp is
// false, as when it was set up outside SetupDifficulty.
void LevelServices::ReleaseDifficulty(bool alwaysRamp) {
    if (S()._ramp || alwaysRamp) {
        Gameplay::Level::UnitLevelController::ReleaseDifficultyRamp();
    } else if (S()._relative) {
        Gameplay::Level::UnitLevelController::ReleaseRelativeDifficulty();
    }
    // Cleared so that the next level starts without the mode chosen for this one.
    S()._ramp = false;
    S()._relative = false;
}

// Releases the grid only if SetupWorld built it; clearing the flag makes a repeated call harmless
// to a grid built later by somebody else.
void LevelServices::ReleaseWorld() {
    if (S()._world) Unit::World::WorldManager::Release();
    S()._world = false;
}

// The steps are lambdas without captures, so they turn into plain function pointers and the tables
// can be constexpr. Whatever a step needs must come through its Run argument or from S().
const LevelServices::Plan& LevelServices::LevelPlan() {
    using namespace Gameplay::Level;
    using Unit::Controllers::AIBossController;
    using Unit::Controllers::BossController;
    // The tag on a step decides whether it runs in a unit-core-only set-up. A service's set-up and
    // release steps must carry the same tag, or one of them would run without the other.
    constexpr Part U = Part::UnitCore;
    constexpr Part L = Part::Level;
    // The order here is behaviour, not layout: moving a step can change which service runs first
    // in a frame. Among the unit core steps only three read the Run: the unit register takes
    // MaxEnemiesAlive, the controllers take NeededSpawners, and the grid takes the settings'
    // World. A caller of SetupUnitCore with this plan has to fill in at least those.
    static constexpr Step setup[] = {
        {U, [](const Run&) { GameLoop::GameLoopManager::Setup(); }},
        {L, [](const Run&) { TriggerStaySpawnPointController::Setup(); }},
        {U, [](const Run&) { SetupNames(); }},
        {L, [](const Run&) { SpawnPointTriggerController::Setup(); }},
        {L, [](const Run&) { ObjectiveSpawnPointController::Setup(); }},
        {U, [](const Run&) { Unit::ExpiringEntitiesManager::Setup(); }},
        {L, [](const Run&) { ProjectileController::Setup(); }},
        {U, [](const Run&) { Unit::Movement::FollowerManager::Setup(); }},
        {L, [](const Run&) { LootController::Setup(); }},
        {U, [](const Run&) { Unit::AliveUtil::Setup(); }},
        {U, [](const Run&) { Unit::CombatUtil::Setup(); }},
        {U, [](const Run&) { Unit::BossSkillGizmoUtil::Setup(); }},
        {L, [](const Run&) { TriggeredSpawnPointController::Setup(); }},
        {U, [](const Run&) { Tasks::WaitForSecondsManager::Setup(); }},
        {L, [](const Run& run) { SetupHealthBars(*run.Options); }},
        {L, [](const Run& run) { SetupDifficulty(*run.Config, *run.Options, true); }},
        {U, [](const Run& run) { SetupUnitRegister(*run.Config); }},
        {L, [](const Run&) { Inputs::InputHandler::Setup(); }},
        {L, [](const Run&) { SpawnPointUtil::Setup(); }},
        {L, [](const Run& run) { UI::Ingame::BossSkillBarHandler::Setup(run.Options->SkillBar, run.Options->SkillBarHost); }},
        {U, [](const Run&) { Unit::BossControllerUtil::Setup(); }},
        {U, [](const Run&) { BossController::Setup(); }},
        {U, [](const Run&) { AIBossController::Setup(); }},
        {U, [](const Run& run) { SetupControllers(ControllersToSetUp(run.Config->NeededSpawners)); }},
        {U, [](const Run&) { Unit::Movement::MovementManager::Setup(); }},
        {L, [](const Run&) { Gizmos::GizmoManager::Setup(); }},
        {U, [](const Run&) { Tasks::DeathManager::Setup(); }},
        {U, [](const Run&) { Unit::Skills::SkillAnimationManager::Setup(); }},
        {U, [](const Run&) { Unit::ApplicableEffectManager::Setup(); }},
        {U, [](const Run&) { Unit::Movement::PathfindUtil::Setup(); }},
        {U, [](const Run&) { Tasks::TaskUtil::Setup(); }},
        {L, [](const Run& run) { Lighting::VertexLightingUtil::Setup(run.Options->VertexLighting); }},
        {U, [](const Run& run) { SetupWorld(*run.Options); }},
        {U, [](const Run&) { Pool::GlobalPool::Setup(); }},
        {U, [](const Run&) { Pool::Scene::ScenePool::Setup(); }},
        {U, [](const Run&) { Unit::Potions::PotionManager::Setup(); }},
        {L, [](const Run&) { Inputs::InputMarkerHandler::Setup(); }},
        {L, [](const Run& run) { SetupDialogues(*run.Options); }},
    };
    // This is not the set-up list reversed, so a new service needs its place chosen in both. The
    // boss controllers go before the utility set up ahead of them. By the time ReleaseControllers
    // calls the hook, health bars, input, boss controllers, movement and conversations are already
    // gone, while the unit register, effects, pathfinding, world grid, pools and frame loop are
    // still up. Steps here must not read Config or Options, which are null during a release.
    static constexpr Step release[] = {
        {U, [](const Run&) { Unit::ExpiringEntitiesManager::Release(); }},
        {L, [](const Run&) { TriggerStaySpawnPointController::Release(); }},
        {L, [](const Run&) { SpawnPointTriggerController::Release(); }},
        {L, [](const Run&) { ObjectiveSpawnPointController::Release(); }},
        {L, [](const Run&) { ProjectileController::Release(); }},
        {U, [](const Run&) { Unit::Movement::FollowerManager::Release(); }},
        {L, [](const Run&) { LootController::Release(); }},
        {U, [](const Run&) { Unit::BossSkillGizmoUtil::Release(); }},
        {U, [](const Run&) { Unit::AliveUtil::Release(); }},
        {U, [](const Run&) { Unit::CombatUtil::Release(); }},
        {L, [](const Run&) { TriggeredSpawnPointController::Release(); }},
        {U, [](const Run&) { Tasks::WaitForSecondsManager::Release(); }},
        {L, [](const Run&) { ReleaseHealthBars(); }},
        {L, [](const Run&) { Inputs::InputHandler::Release(); }},
        // Set up by the level's start task, after the services; released here, in the services' order.
        {L, [](const Run&) { UI::InGame::UIFollowers::UIFollowerController::Release(); }},
        {U, [](const Run&) { AIBossController::Release(); }},
        {U, [](const Run&) { BossController::Release(); }},
        {U, [](const Run&) { Unit::BossControllerUtil::Release(); }},
        {L, [](const Run&) { UI::Ingame::BossSkillBarHandler::Release(); }},
        {U, [](const Run&) { Unit::Movement::MovementManager::Release(); }},
        {L, [](const Run&) { Corvane::Dialogue::DialogUtil::Release(); }},
        {U, [](const Run& run) { ReleaseControllers(run.AfterControllers); }},
        {L, [](const Run&) { ReleaseDifficulty(false); }},
        {U, [](const Run&) { Unit::UnitRegister::Release(); }},
        {L, [](const Run&) { SpawnPointUtil::Release(); }},
        {L, [](const Run&) { Gizmos::GizmoManager::Release(); }},
        {U, [](const Run&) { Tasks::DeathManager::Release(); }},
        {U, [](const Run&) { Unit::Skills::SkillAnimationManager::Release(); }},
        {U, [](const Run&) { Unit::ApplicableEffectManager::Release(); }},
        {U, [](const Run&) { Unit::Movement::PathfindUtil::Release(); }},
        {U, [](const Run&) { Tasks::TaskUtil::Release(); }},
        {L, [](const Run&) { Lighting::VertexLightingUtil::Release(); }},
        {U, [](const Run&) { ReleaseWorld(); }},
        {U, [](const Run&) { Pool::GlobalPool::Release(); }},
        {U, [](const Run&) { Pool::Scene::ScenePool::Release(); }},
        {U, [](const Run&) { GameLoop::GameLoopManager::Release(); }},
        {U, [](const Run&) { Unit::Potions::PotionManager::Release(); }},
        {L, [](const Run&) { Inputs::InputMarkerHandler::Release(); }},
        {U, [](const Run&) { Unit::NameUtil::Release(); }},
    };
    // Plan holds only spans over the two arrays, so the arrays must be static as well. The plan's
    // own address is kept in the State until Release, which is why a reference to a static object
    // is returned.
    static constexpr Plan plan{setup, release};
    return plan;
}

// Written out as a full list instead of being derived from LevelPlan, so a service added for both
// scene kinds has to be added to both.
const LevelServices::Plan& LevelServices::FirstTutorialPlan() {
    using namespace Gameplay::Level;
    using Unit::Controllers::InitialTutorialBossController;
    constexpr Part U = Part::UnitCore;
    constexpr Part L = Part::Level;
    // The controller kinds are given directly, without ControllersToSetUp, so NeededSpawners has
    // no effect here and the basic controller always comes before the stationary one. Input is set
    // up through the tutorial's handler but released through InputHandler.
    static constexpr Step setup[] = {
        {U, [](const Run&) { GameLoop::GameLoopManager::Setup(); }},
        {L, [](const Run&) { TriggerStaySpawnPointController::Setup(); }},
        {L, [](const Run&) { SpawnPointTriggerController::Setup(); }},
        {U, [](const Run&) { Unit::ExpiringEntitiesManager::Setup(); }},
        {L, [](const Run&) { ProjectileController::Setup(); }},
        {U, [](const Run&) { Unit::Movement::FollowerManager::Setup(); }},
        {U, [](const Run&) { Unit::AliveUtil::Setup(); }},
        {U, [](const Run&) { Unit::CombatUtil::Setup(); }},
        {U, [](const Run&) { Unit::BossSkillGizmoUtil::Setup(); }},
        {U, [](const Run&) { Tasks::WaitForSecondsManager::Setup(); }},
        {L, [](const Run& run) { SetupHealthBars(*run.Options); }},
        {L, [](const Run& run) { SetupDifficulty(*run.Config, *run.Options, false); }},
        {U, [](const Run& run) { SetupUnitRegister(*run.Config); }},
        {L, [](const Run&) { Inputs::InitialTutorialInputHandler::SetupTutorialInput(); }},
        {L, [](const Run&) { SpawnPointUtil::Setup(); }},
        {L, [](const Run& run) { SetupTutorialSkillBar(*run.Options); }},
        {U, [](const Run&) { Unit::BossControllerUtil::Setup(); }},
        {U, [](const Run&) { InitialTutorialBossController::Setup(); }},
        {U, [](const Run&) { SetupControllers({EntityControllerType::BasicUnitController, EntityControllerType::StationarySkilless}); }},
        {U, [](const Run&) { Unit::Movement::MovementManager::Setup(); }},
        {L, [](const Run&) { Gizmos::GizmoManager::Setup(); }},
        {U, [](const Run&) { Tasks::DeathManager::Setup(); }},
        {U, [](const Run&) { Unit::Skills::SkillAnimationManager::Setup(); }},
        {U, [](const Run&) { Unit::ApplicableEffectManager::Setup(); }},
        {U, [](const Run&) { Unit::Movement::PathfindUtil::Setup(); }},
        {U, [](const Run&) { Tasks::TaskUtil::Setup(); }},
        {L, [](const Run& run) { Lighting::VertexLightingUtil::Setup(run.Options->VertexLighting); }},
        {U, [](const Run& run) { SetupWorld(*run.Options); }},
        {U, [](const Run&) { Pool::GlobalPool::Setup(); }},
        {U, [](const Run&) { Pool::Scene::ScenePool::Setup(); }},
        {L, [](const Run&) { Inputs::InputMarkerHandler::Setup(); }},
        {L, [](const Run& run) { SetupDialogues(*run.Options); }},
    };
    // The order differs from the level plan's in places. The trigger controllers go after the
    // projectiles and health bars, and conversations go last, so here the hook in
    // ReleaseControllers still finds DialogUtil set up.
    static constexpr Step release[] = {
        {U, [](const Run&) { Unit::ExpiringEntitiesManager::Release(); }},
        {L, [](const Run&) { ProjectileController::Release(); }},
        {U, [](const Run&) { Unit::Movement::FollowerManager::Release(); }},
        {U, [](const Run&) { Unit::BossSkillGizmoUtil::Release(); }},
        {U, [](const Run&) { Unit::AliveUtil::Release(); }},
        {U, [](const Run&) { Unit::CombatUtil::Release(); }},
        {U, [](const Run&) { Tasks::WaitForSecondsManager::Release(); }},
        {L, [](const Run&) { ReleaseHealthBars(); }},
        {L, [](const Run&) { SpawnPointTriggerController::Release(); }},
        {L, [](const Run&) { TriggerStaySpawnPointController::Release(); }},
        {L, [](const Run&) { Inputs::InputHandler::Release(); }},
        {L, [](const Run&) { UI::InGame::UIFollowers::UIFollowerController::Release(); }},
        {U, [](const Run&) { InitialTutorialBossController::Release(); }},
        {U, [](const Run&) { Unit::BossControllerUtil::Release(); }},
        {L, [](const Run&) { ReleaseTutorialSkillBar(); }},
        {U, [](const Run&) { Unit::Movement::MovementManager::Release(); }},
        {U, [](const Run& run) { ReleaseControllers(run.AfterControllers); }},
        // The tutorial's script sets the ramp up for its last step, so the tutorial always releases it.
        {L, [](const Run&) { ReleaseDifficulty(true); }},
        {U, [](const Run&) { Unit::UnitRegister::Release(); }},
        {L, [](const Run&) { SpawnPointUtil::Release(); }},
        {L, [](const Run&) { Gizmos::GizmoManager::Release(); }},
        {U, [](const Run&) { Tasks::DeathManager::Release(); }},
        {U, [](const Run&) { Unit::Skills::SkillAnimationManager::Release(); }},
        {U, [](const Run&) { Unit::ApplicableEffectManager::Release(); }},
        {U, [](const Run&) { Unit::Movement::PathfindUtil::Release(); }},
        {U, [](const Run&) { Tasks::TaskUtil::Release(); }},
        {L, [](const Run&) { Lighting::VertexLightingUtil::Release(); }},
        {U, [](const Run&) { ReleaseWorld(); }},
        {U, [](const Run&) { Pool::GlobalPool::Release(); }},
        {U, [](const Run&) { Pool::Scene::ScenePool::Release(); }},
        {U, [](const Run&) { GameLoop::GameLoopManager::Release(); }},
        {L, [](const Run&) { Inputs::InputMarkerHandler::Release(); }},
        {L, [](const Run&) { Corvane::Dialogue::DialogUtil::Release(); }},
    };
    static constexpr Plan plan{setup, release};
    return plan;
}

void LevelServices::Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings) {
    SetupParts(config, settings, LevelPlan(), true);
}

// For a scene kind other than the plain level, such as one using FirstTutorialPlan. The plan is
// kept by address, so it must stay alive until Release; a temporary would not do.
void LevelServices::Setup(const Gameplay::Level::LevelConfig& config, const Settings& settings, const Plan& plan) {
    SetupParts(config, settings, plan, true);
}

// The full plan is passed and filtered step by step, so the unit core's services keep the relative
// order they have in a whole level.
void LevelServices::SetupUnitCore(const Gameplay::Level::LevelConfig& config, const Settings& settings, const Plan& plan) {
    SetupParts(config, settings, plan, false);
}

// The common path of all the set-ups. It does not check for an earlier set-up: calling it again
// without a Release between would replace the record that Release needs to undo the first.
void LevelServices::SetupParts(const Gameplay::Level::LevelConfig& config, const Settings& settings, const Plan& plan, bool levelPart) {
    // The plan and the part are stored before any step runs, since Release gets neither as an
    // argument and must walk the same plan with the same filter.
    S()._plan = &plan;
    S()._levelPart = levelPart;
    // The Run holds bare pointers to the caller's objects and ends with this call. A step that
    // needs a value at release has to record it in the State. The hook is null because it belongs
    // to the release alone.
    const Run run{&config, &settings, nullptr};
    for (const Step& step : plan.Setup) {
        // With levelPart false, the start of the level plan runs as follows: the frame loop is set
        // up, the trigger-stay controller is skipped, names are set up, and the next two trigger
        // steps are skipped.
        if (levelPart || step.Of == Part::UnitCore) step.Do(run);
    }
    S()._setUp = true;
}

void LevelServices::Release(void (*afterControllers)()) {
    // A release without a set-up, or a second one in a row, ends here, and its hook is not called.
    if (!S()._setUp) return;
    // The flag drops before the steps run, so IsSetUp is already false while they do, and a step
    // or hook that calls Release again returns at once.
    S()._setUp = false;
    // Copied to locals because the State is cleared just below, while the loop still needs both
    // values.
    const Plan* plan = S()._plan;
    const bool levelPart = S()._levelPart;
    S()._plan = nullptr;
    S()._levelPart = false;
    // Config and Options are null: they belonged to the set-up call and may be gone by now.
    // Release steps work from the State and the hook.
    const Run run{nullptr, nullptr, afterControllers};
    for (const Step& step : plan->Release) {
        // The same test as in SetupParts, so level steps that were skipped on the way in are
        // skipped on the way out.
        if (levelPart || step.Of == Part::UnitCore) step.Do(run);
    }
}

}  // namespace Corvane::Level
