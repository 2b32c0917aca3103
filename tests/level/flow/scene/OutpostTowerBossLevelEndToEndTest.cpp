/*
 * Drives one tower-boss encounter from the first spawn to the victory screen. SetUp builds a boss
 * template, a tower template and their two spawn points on top of the real movement and pool
 * managers, then starts a level that a single hero kill wins. The test spawns both units, lets
 * frames run and follows the controller's state from OnTower through Transitioning to OnGround,
 * before the boss is worn down and removed. Launched projectiles are recorded in a list, and
 * Frame() is what lands them after each step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/DeathManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/pathfinding/PathFinder.h"
#include "support/ConditionLevelFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/RecordingSpawnController.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementBehaviour.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossController.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using Kind = Npc::NpcProjectileKind;

// A level with an outpost: the tower's spawn point and the boss's, of spawner type 2, whose extra
// references name the tower's point and the waypoint holder. The boss hurls fire bombs from the
// tower; landed, it also shoots homing bolts and walks its two waypoints. The ground is what a
// level's walking grid gives: 40 by 40 open cells around the world origin, with the path service.
class OutpostTowerBossLevelEndToEndTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        Corvane::Gameplay::Tasks::DeathManager::Setup();
        finder = std::make_unique<Platform::Pathfinding::PathFinder>();
        finder->MakeActive();
        finder->AddGridGraph(40, 40, 1.0f, Platform::Vector3::zero);
        // The engine gets a raw pointer while the fixture keeps ownership, so the service has to
        // be removed before the finder is destroyed.
        Platform::Engine::AddService(finder.get());
        Movement::PathfindUtil::Setup();
        Movement::MovementManager::Setup();
        Movement::FollowerManager::Setup();
        OutpostTowerBossController::Setup();
        // With 5000 health the player has ample room to outlast the fight. It stands about 11.7
        // units from the boss on its tower and 10 from the first waypoint, well inside the boss's
        // range of 30.
        player = TestSupport::MakeMeleeUnit({.Name = "Player", .Team = Teams::PlayerTeam, .Position = {8, 0, 8}, .Health = 5000.0f});
        // Found by the boss's target searches, as a controller would place it.
        World::WorldManager::AddEntity(player->Components.World);

        auto* poolHolder = Platform::GameObject::Create("ScenePool");
        poolHolder->AddComponent<Corvane::Gameplay::Pool::Scene::ScenePool>();
        using Corvane::Gameplay::Pool::Scene::ScenePool;
        // Registers the kind only when it is not known yet, so a registration that is already
        // there is not repeated.
        if (!ScenePool::IsKind<Entity>()) ScenePool::RegisterKind<Entity>();
        ScenePool::Setup();

        auto* go = Platform::GameObject::Create("OutpostBoss");
        go->SetActive(false);
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->RecordJournal = false;
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
        animator->AddClip(Platform::AnimationClip{"Jump", 1.0f, false, {}});
        auto* boss = go->AddComponent<OutpostTowerBossUnit>();
        boss->SetUniqueId(7001);
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                       EntityContraint::CanTakeSkillDamage);
        boss->BasicComponents.Unit.Team = Teams::HeroesTeam;
        boss->BasicComponents.Unit.Specific = 10;  // a hero: its death counts for the kill objective
        boss->BasicComponents.Alive.Health = {400.0f, 400.0f};
        boss->BasicComponents.Combatant.Range = {30.0f, 30.0f};
        boss->BasicComponents.Movement.MinDistance = 0.3f;
        // Its clips carry no root motion, so it walks by sliding.
        boss->BasicComponents.Movement.CurrentBehaviour = Movement::MovementBehaviour::Translate;
        boss->BasicComponents.Movement.Speed = {4.0f, 4.0f};
        boss->BasicComponents.Movement.TurningSpeed = 60.0f;
        boss->JumpDownRange = 6.0f;
        boss->TransitionAnimation = "Jump";
        boss->TransitionTime = 1.5f;
        bomb = Platform::GameObject::Create("FireBomb");
        bomb->SetActive(false);
        bolt = Platform::GameObject::Create("Bolt");
        bolt->SetActive(false);
        auto& aoe = boss->ExplosiveAoE.Definition;
        aoe.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 3.0f, 5, false};
        aoe.Attack = {30.0f, 0.0f, 10.0f, 1.0f, {}};
        aoe.AoE = {0.0f, 0.0f, 5.0f, 1.5f, {}};
        aoe.Cast.Animation.AnimationName = "Attack";
        aoe.Cast.Animation.ClipName = "Attack";
        aoe.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(bomb);
        auto& shot = boss->SeekerAttack.emplace_back();
        // Added to RangedBasicAttackComponent to form the skill's type id, which the test expects
        // as RangedBasicAttackComponent + 1.
        shot.SpecificComponentId = 1;
        shot.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 1.0f, 6, true};
        shot.Definition.Attack = {30.0f, 0.0f, 12.0f, 1.0f, {}};
        shot.Definition.Cast.Animation.AnimationName = "Attack";
        shot.Definition.Cast.Animation.ClipName = "Attack";
        shot.Definition.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(bolt);
        boss->WaypointComponent.Definition.Cooldown = 3.0f;
        bossTemplate = boss;
        ScenePool::Add<Entity>(bossTemplate, 1);

        waypoints = Platform::GameObject::Create("Waypoints");
        // Creation order decides the child order: the point at x = 2 becomes child 0, the one the
        // test expects the boss to walk to first.
        for (Platform::Vector3 at : {Platform::Vector3{2, 0, 0}, Platform::Vector3{-2, 0, 0}}) {
            auto* w = Platform::GameObject::Create("Waypoint");
            w->GetTransform().SetParent(&waypoints->GetTransform());
            w->GetTransform().SetPosition(at);
        }
        // The tower shares the boss's team but is not given the hero value 10 in Specific here, so
        // killing it must leave the kill objective open.
        auto* towerTemplate = TestSupport::MakeUnitTemplate(Teams::HeroesTeam, 800.0f);
        towerPoint = MakePoint("TowerPoint", towerTemplate, {14, 0, 14});
        bossPoint = MakePoint("BossPoint", bossTemplate, {14, 8, 14});
        bossPoint->BaseConfig.SpawnerType = EntityControllerType::OutpostTowerBoss;
        bossPoint->BaseConfig.AditionalReferences.AditionalSpawnPoints = {Platform::ObjectRef<SpawnPoint>(towerPoint)};
        bossPoint->BaseConfig.AditionalReferences.AditionalObjects = {Platform::ObjectRef<Platform::GameObject>(waypoints)};
        Start({R"({"$type":"KillXHeroesCondition","Id":1,"HeroesToKill":1})"});
    }
    // Takes things down before what they rest on: controller and pool first, then the movement
    // managers, then the path service, and the base fixture last.
    void TearDown() override {
        OutpostTowerBossController::Release();
        Corvane::Gameplay::Pool::Scene::ScenePool::Release();
        Movement::FollowerManager::Release();
        Movement::MovementManager::Release();
        Movement::PathfindUtil::Release();
        Platform::Engine::RemoveService(finder.get());
        finder.reset();
        Corvane::Gameplay::Tasks::DeathManager::Release();
        ConditionLevelFixture::TearDown();
    }
    // Frames of 0.05 s; whatever was thrown lands on the next frame.
    void Frame() {
        Step(1, 0.05f);
        projectiles.LandAll();
    }
    void RunFor(float seconds) {
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < end) Frame();
    }
    // Launches is not cleared during the test, so this is a running total; to see new shots,
    // compare it with an earlier count.
    std::size_t LaunchesOf(Kind kind) const {
        std::size_t n = 0;
        for (const auto& launch : projectiles.Launches) n += launch.ProjectileKind == kind ? 1u : 0u;
        return n;
    }

    std::unique_ptr<Platform::Pathfinding::PathFinder> finder;
    TestSupport::RecordingNpcProjectiles projectiles;
    TestSupport::TestMeleeUnit* player = nullptr;
    OutpostTowerBossUnit* bossTemplate = nullptr;
    Platform::GameObject* bomb = nullptr;
    Platform::GameObject* bolt = nullptr;
    Platform::GameObject* waypoints = nullptr;
    SpawnPoint* towerPoint = nullptr;
    SpawnPoint* bossPoint = nullptr;
};

TEST_F(OutpostTowerBossLevelEndToEndTest, TheTowerFallsTheBossJumpsDownFightsDiesAndTheLevelIsWon) {
    SpawnPointUtil::TrySpawn(*bossPoint);
    ASSERT_EQ(bossPoint->SpawnedEntities.size(), 1u);
    auto* boss = dynamic_cast<OutpostTowerBossUnit*>(bossPoint->SpawnedEntities.front());
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->EntityController(), OutpostTowerBossController::Instance());
    SpawnPointUtil::TrySpawn(*towerPoint);
    ASSERT_EQ(controller->Spawned.size(), 1u);
    // The recording controller holds one unit, the tower, since the boss was spawned through its
    // own controller. The tower is therefore the last entry.
    TestSupport::TestMeleeUnit* tower = controller->Spawned.back();
    EXPECT_NE(tower->Flags() & EntityContraint::CanTakeDamage, 0u) << "the watched tower can be damaged";

    // On the tower: fire bombs only.
    RunFor(4.0f);
    EXPECT_GT(LaunchesOf(Kind::ArcExplosive), 0u);
    // Seeker shots must stay at zero here although the template already has the bolt skill and the
    // player is in range: that skill joins after the landing.
    EXPECT_EQ(LaunchesOf(Kind::Seeker), 0u);
    EXPECT_EQ(OutpostTowerBossController::FindWrapper(*boss)->CurrentState, OutpostTowerBossStates::OnTower);

    TestSupport::RecordingSpawnController::Kill(*tower);
    EXPECT_FALSE(manager().LevelFinished()) << "the tower is no hero";
    ASSERT_EQ(OutpostTowerBossController::FindWrapper(*boss)->CurrentState, OutpostTowerBossStates::Transitioning);
    // 1.6 s covers the 1.5 s transition with two frames to spare.
    RunFor(1.6f);
    ASSERT_EQ(OutpostTowerBossController::FindWrapper(*boss)->CurrentState, OutpostTowerBossStates::OnGround);
    const Platform::Vector3 landed = boss->GetTransform()->Position();
    // The tower stands about 19.8 units from the origin, so a boss that merely dropped at its foot
    // would fail this bound.
    EXPECT_LE(std::hypot(landed.x, landed.z), 6.0f + 1e-3f) << "landed near the world origin, far from its tower";
    // These two flags were not set on the template, so finding them here shows they were added
    // since.
    EXPECT_NE(boss->Flags() & EntityContraint::CanTakeKnockback, 0u);
    EXPECT_NE(boss->Flags() & EntityContraint::CanBePulled, 0u);

    // On the ground its bolts and its walk have joined, and it sets off along its waypoints.
    std::vector<int> skills;
    for (auto* skill : boss->BasicComponents.SkillCaster.Skills) skills.push_back(skill->UniqueComponentTypeId());
    // The order matters as well as the content: the bomb skill comes first, then the bolt with its
    // id offset of 1, then the walk.
    EXPECT_EQ(skills, (std::vector<int>{EntityComponentIds::RangedExplosiveAoEAttackComponent, EntityComponentIds::RangedBasicAttackComponent + 1,
                                        EntityComponentIds::GoToWaypointComponent}));
    bool walked = false;
    // Gives the boss up to 40 frames, 2 s, to choose the walk among its skills, and stops at the
    // first frame that shows it, so the walk is still under way for the next checks.
    for (int i = 0; i < 40 && !walked; ++i) {
        Frame();
        walked = boss->WaypointComponent.IsWalking();
    }
    EXPECT_TRUE(walked);
    EXPECT_EQ(boss->WaypointComponent.CurrentWayPoint(), waypoints->GetTransform().GetChild(0));
    // It leaves its landing point, arrives at its first waypoint, and while the walk cools down its
    // bolts fly at the player's boss.
    const std::size_t boltsBefore = LaunchesOf(Kind::Seeker);
    bool left = false;
    // The boss lands within 6 units of the origin and the waypoint is 2 from it, so the way is at
    // most about 8 units, or 2 s at speed 4. The limit of 200 frames, 10 s, keeps a stuck boss
    // from hanging the test.
    for (int i = 0; i < 200 && boss->WaypointComponent.IsWalking(); ++i) {
        Frame();
        left = left || (boss->GetTransform()->Position() - landed).magnitude() > 0.1f;
    }
    EXPECT_TRUE(left) << "the boss never left its landing point";
    ASSERT_FALSE(boss->WaypointComponent.IsWalking()) << "the walk never arrived";
    const Platform::Vector3 at = boss->GetTransform()->Position();
    EXPECT_LE(std::hypot(at.x - 2.0f, at.z), 0.5f) << "stopped at the first waypoint";
    EXPECT_GT(boss->WaypointComponent.CurrentCooldown(), 0.0f);
    RunFor(3.0f);
    EXPECT_GT(LaunchesOf(Kind::Seeker), boltsBefore) << "the landed boss shoots its bolts";
    bool atThePlayer = false;
    for (const auto& launch : projectiles.Launches) {
        if (launch.ProjectileKind != Kind::Seeker) continue;
        // The target may be a child transform of the player, so the search climbs the parents
        // until it meets the player's root or runs out. A missing target ends it at once and
        // counts as no match.
        const Platform::Transform* aim = launch.Target.Get();
        while (aim != nullptr && aim != &player->GetGameObject()->GetTransform()) aim = aim->Parent();
        atThePlayer = atThePlayer || aim != nullptr;
    }
    EXPECT_TRUE(atThePlayer) << "its bolts seek the player's boss";

    // The player wears it down through the damage pipeline.
    for (int i = 0; i < 100 && boss->BasicComponents.Alive.Health.CurrentValue > 0.0f; ++i) {
        DamageOptions options;
        // At full effect, 50 damage empties 400 health in eight hits; the cap of 100 rounds ends
        // the loop if the health does not fall.
        options.Damage = 50.0f;
        options.CanKill = true;
        CombatUtil::DoDamage(player->Components.Combatant, boss->BasicComponents.Alive, options);
        Step(1, 0.05f);
    }
    EXPECT_LE(boss->BasicComponents.Alive.Health.CurrentValue, 0.0f);
    RunFor(8.0f);
    EXPECT_EQ(OutpostTowerBossController::FindWrapper(*boss), nullptr) << "its corpse ended and it left the controller";
    EXPECT_TRUE(manager().LevelFinished());
    EXPECT_TRUE(manager().LevelResult());
    // The whole list is compared, so a second victory screen would fail the test as surely as a
    // defeat.
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
}

}  // namespace
