/*
 * Plays a spawner through the level's own queue, loot and projectile code, with recorded heroes in
 * place of a full game. Spawn points ask for heroes, a limit on living enemies keeps the surplus
 * waiting, and a kill both makes room for the next request and rolls for a chest. The fixture
 * builds the static controllers and pools these steps share and takes them down again, so no test
 * inherits another's queue or chests. Time moves only through fixed steps, and a kill goes through
 * one helper whose order of steps the expectations rely on. One test follows a whole wave, the
 * other checks the loot roll from a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LevelKillRewards.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/InstallList.h"
#include "core/util/CVRandom.h"
#include "game/CompositionRoot.h"
#include "level/LevelContext.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/LootHolder.h"
#include "level/flow/PoolKinds.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/projectiles/LootController.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "player/ILevelUtil.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingSpawnController.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::Unit::Teams;
using Corvane::Gameplay::Unit::UnitRegister;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

// Answers both installed interfaces from plain fields, so a test can change the cap in the middle
// of a run and the next reader sees it without a new install.
struct LevelRules final : Corvane::Players::ILevelUtil, Unit::Controllers::IPlayerControlledBossSource {
    int cap = 0;
    Unit::Components::IUnitComponent* boss = nullptr;
    int GetMaxBoosterDrop() const override { return cap; }
    Unit::Components::IUnitComponent* PlayerControlledBossUnit() const override { return boss; }
};

// The boss's seeker skill: a hit within a unit of its target kills it.
struct KillingSeeker final : IHasProjectile<SeekerProjectile> {
    TestMeleeUnit* target = nullptr;
    int hits = 0;
    // Only reports and counts the hit, at a distance of up to and including 1 unit. The target's
    // health is left alone; the test passes the target to BossKills afterwards.
    bool CheckProjectileCollision(SeekerProjectile& projectile) override {
        if (target == nullptr) return false;
        const auto at = projectile.GetGameObject()->GetTransform().Position();
        if (Platform::Vector3::Distance(at, target->GetGameObject()->GetTransform().Position()) > 1.0f) return false;
        ++hits;
        return true;
    }
};

class SpawnerSceneTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Game::CompositionRoot::Install();
        // The spawner runs in a level: the level manager's counters, which a kill's loot roll reads,
        // are the running level's.
        ASSERT_NE(Corvane::Level::LevelContext::Begin({}), nullptr);
        // A fixed seed makes any random roll in the level repeat from run to run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        unitLevel = std::make_unique<TestSupport::UnitLevel>();
        Tasks::WaitForSecondsManager::Setup();
        using Pool::Scene::ScenePool;
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        auto* global = Platform::GameObject::Create("Global")->AddComponent<Pool::GlobalPool>();
        auto* chest = Platform::GameObject::Create("Chest");
        // The chest is a template for the pool, so it stays inactive and takes no part in the
        // scene itself.
        chest->SetActive(false);
        auto* holder = chest->AddComponent<LootHolder>();
        // Opening and closing take 0.5 s each, so a chest is done well within the 3 s the tests
        // wait for it.
        holder->OpenDelay = 0.5f;
        holder->CloseDelay = 0.5f;
        // Four chests are pooled. The wave test expects this same number to be free at its end.
        global->Authored<Slots::Loot>() = {chest, 4};
        Pool::GlobalPool::Setup();
        LootController::Setup();
        ProjectileController::Setup();
        SpawnPointUtil::Setup();
        controller = std::make_unique<RecordingSpawnController>();
        heroTemplate = TestSupport::MakeUnitTemplate(Teams::HeroesTeam);

        level.MaxBoosterDrops = 2;
        // The manager is given the address of the fixture's own level, which has to stay alive
        // until Release in TearDown.
        Corvane::Level::LevelManager::Setup(&level);
        rules.cap = level.MaxBoosterDrops;
        boss = TestSupport::MakeMeleeUnit({.Name = "Boss", .Team = Teams::PlayerTeam, .Position = {0, 0, -6}, .WithAnimator = false});
        rules.boss = &boss->Components.Unit;
        installs.Set(Corvane::Players::ILevelUtil::Current, &rules);
        installs.Set(Unit::Controllers::IPlayerControlledBossSource::Current, &rules);
    }
    // The installs go first because they point into this fixture. The controllers and pools are
    // then released before the engine reset, and the level context, begun early in SetUp, ends
    // just before the base fixture.
    void TearDown() override {
        installs.Clear();
        Corvane::Level::LevelManager::Release();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        // The wave test stores a lambda here that captures the fixture, so it must be emptied
        // before the fixture is destroyed.
        SpawnerTemplateTypes::UnitTemplates = {};
        UnitLevelController::ReleaseDifficultyRamp();
        SpawnPointUtil::Release();
        ProjectileController::Release();
        LootController::Release();
        Pool::GlobalPool::Release();
        Pool::Scene::ScenePool::Release();
        Tasks::WaitForSecondsManager::Release();
        Platform::Engine::Reset();
        controller.reset();
        unitLevel.reset();
        Corvane::Level::LevelContext::End();
        EngineFixture::TearDown();
    }
    // The boss kills a hero: its death, the kill's loot roll, and its leaving the level.
    static void BossKills(TestMeleeUnit& hero) {
        // Health drops to zero before the callback runs, so whoever hears of the death, and
        // LivingHeroes too, already finds the unit dead.
        hero.Components.Alive.Health.CurrentValue = 0.0f;
        hero.Components.Unit.GetOnDeathCallback().Call(&hero.Components.Unit);
        Corvane::App::LevelKillRewards rewards;
        rewards.SettleKill(&hero.Components.Unit, hero.GetGameObject()->GetTransform());
        // Leaving the register comes after the death callback. With the field full, a request made
        // by the death therefore joins the queue behind older ones before the freed place is given
        // away.
        UnitRegister::UnregisterEntity(hero.Components.Unit);
        hero.GetGameObject()->SetActive(false);
    }
    // Keeps the order of spawning, so front() is the oldest survivor. Dead heroes stay in
    // controller->Spawned, whose size thus counts every spawn so far.
    std::vector<TestMeleeUnit*> LivingHeroes() const {
        std::vector<TestMeleeUnit*> living;
        for (auto* unit : controller->Spawned) {
            if (unit->Components.Alive.Health.CurrentValue > 0.0f) living.push_back(unit);
        }
        return living;
    }
    void Run(float seconds) {
        // The added half step keeps a quotient just below a whole number from losing a step: 0.5 s
        // gives 10 steps and 6 s gives 120.
        for (int i = 0; i < Platform::Mathf::FloatToInt(seconds / Dt + 0.5f); ++i) Step(1, Dt);
    }

    // Settings counted in frames depend on this value: the ramp's 40 frames are 2 s only at 0.05 s
    // a step.
    static constexpr float Dt = 0.05f;
    std::unique_ptr<TestSupport::UnitLevel> unitLevel;
    std::unique_ptr<RecordingSpawnController> controller;
    TestMeleeUnit* heroTemplate = nullptr;
    TestMeleeUnit* boss = nullptr;
    Corvane::Level::Level level;
    LevelRules rules;
    // Declared after rules, so it is destroyed before the object its entries point to.
    Corvane::Util::InstallList installs;
};

TEST_F(SpawnerSceneTest, AWaveUnderALimitOfThreeDrainsAsTheBossKillsRisesAndDropsChestsToTheCap) {
    // Any name but the hero's resolves to null, so a misspelt ToSpawn in the scene below would
    // find no template.
    SpawnerTemplateTypes::UnitTemplates = [this](std::string_view name) -> Unit::Entity* {
        return name == "units/Hero" ? heroTemplate : nullptr;
    };
    // The delays of 0.1 to 0.4 s fix the order of asking as Gate, Flank, Lucky, Back, all within
    // the first 0.5 s. Revenge waits for the death of Gate's hero instead. Flank's cooldown of 100
    // s outlasts the roughly 12 s of the test, so it asks once, and Lucky's chance of 1 makes its
    // request certain.
    auto spawner = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": {"MaxEnemiesAlive": 3}}]},
        {"name": "Gate", "parent": "Spawner", "position": [0, 0, 0], "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "Delay": 0.1, "LootChance": 1}},
            {"type": "SerialSpawnPoint", "fields": {"SpawnPointReference": {"link": "Gate"}}}]},
        {"name": "Flank", "parent": "Spawner", "position": [4, 0, 0], "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "Delay": 0.2, "LootChance": 1}},
            {"type": "InfinitySpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "Flank"}, "Cooldown": 100}}]},
        {"name": "Lucky", "parent": "Spawner", "position": [-4, 0, 0], "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "Delay": 0.3, "LootChance": 1}},
            {"type": "ChanceSpawnPoint", "fields": {"SpawnPointReference": {"link": "Lucky"}, "SpawnChance": 1}}]},
        {"name": "Back", "parent": "Spawner", "position": [0, 0, 4], "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "Delay": 0.4, "LootChance": 1}},
            {"type": "SerialSpawnPoint", "fields": {"SpawnPointReference": {"link": "Back"}}}]},
        {"name": "Revenge", "parent": "Spawner", "position": [0, 0, 8], "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "LootChance": 1}},
            {"type": "OnDeathSpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "Revenge"},
                                                     "UnitToWaitDeathSpawnPoint": {"link": "Gate"}}}]}]})"),
                                                  "spawners/Scene");
    ASSERT_TRUE(spawner) << spawner.Error;
    DifficultyRamperConfig ramp;
    ramp.MinimumLevel = 2;
    ramp.MaximumLevel = 6;
    ramp.DurationUntilMaxLevel = 10.0f;
    ramp.UpdateFrameInterval = 40;  // every 2 s
    UnitLevelController::SetupDifficultyRamp(ramp);
    Platform::GameObject* instance = spawner.Asset->Instantiate();
    // The limit of 3 is copied from the scene's config by hand, and this has to happen before the
    // first step lets a spawn point ask.
    UnitRegister::EnemiesCountLimit() = instance->GetComponent<LevelConfig>()->MaxEnemiesAlive;

    // The wave: four kinds ask, three find room, the fourth waits.
    Run(0.5f);
    ASSERT_EQ(LivingHeroes().size(), 3u);
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 3);
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 1u);
    // Only 10 frames have passed, fewer than the 40 between two ramp updates, so no hero can have
    // been lifted yet.
    for (auto* hero : LivingHeroes()) EXPECT_EQ(hero->Components.Unit.GetLevel(), 2) << "spawned at the ramp's minimum";

    // The boss kills the gate's hero: its death asks the revenge point (queued behind the back
    // point), and its leaving serves the oldest request.
    BossKills(*controller->Spawned[0]);
    // The count goes from 1 to 2 when Revenge asks and back to 1 when Back is served.
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 1u);
    EXPECT_EQ(controller->Spawned.size(), 4u);
    EXPECT_EQ(controller->Spawned.back()->GetGameObject()->GetTransform().Position(), Platform::Vector3(0, 0, 4)) << "the back point";
    EXPECT_EQ(LootController::Running().size(), 1u) << "loot chance 1: a chest where the hero fell";

    // A seeker from the boss finishes the next hero; the queue's last request comes in.
    KillingSeeker seeker;
    // With Gate's hero dead, the oldest survivor is Flank's.
    seeker.target = LivingHeroes().front();
    auto* seekerTemplate = Platform::GameObject::Create("Seeker");
    seekerTemplate->SetActive(false);
    auto* seekerProjectile = seekerTemplate->AddComponent<SeekerProjectile>();
    // The launch below finds its projectile by this id, so the two numbers must match and the
    // template must be pooled first.
    seekerProjectile->SetUniqueId(880);
    seekerProjectile->ProjectileSpeed = 20.0f;
    seekerProjectile->TimeToLive = 5.0f;
    // Less than the 1 unit at which the hit counts, so the seeker does not stop short of hitting.
    seekerProjectile->StoppingDistance = 0.3f;
    seekerProjectile->FramesToSkipPerCollisionCheck = 1;
    Pool::Scene::ScenePool::Add<SeekerProjectile>(seekerProjectile, 2);
    ASSERT_NE(ProjectileController::LaunchSeekerProjectile(880, seeker, seeker.target->GetGameObject()->GetTransform(), {0, 0, -6},
                                                           {1, 1, 1}),
              nullptr);
    // At 20 units a second the seeker covers 1 unit a step, and its target's spawn point is about
    // 7.2 units away. The bound of 40 steps, or 2 s, only keeps a miss from looping forever.
    for (int i = 0; i < 40 && seeker.hits == 0; ++i) Step(1, Dt);
    ASSERT_EQ(seeker.hits, 1);
    BossKills(*seeker.target);
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 0u);
    // One hero left and Revenge's took the place, so the field is full again with nobody waiting.
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 3);
    EXPECT_EQ(controller->Spawned.back()->GetGameObject()->GetTransform().Position(), Platform::Vector3(0, 0, 8)) << "the revenge point";

    // The ramp lifts the heroes in the field.
    Run(6.0f);
    // The check is only for more than 2 because the exact level depends on how many steps the
    // seeker needed.
    for (auto* hero : LivingHeroes()) EXPECT_GT(hero->Components.Unit.GetLevel(), 2) << hero->GetGOName();

    // More kills, but no more chests than the level's cap.
    BossKills(*LivingHeroes().front());
    // The first two kills each dropped a chest. This hero has a loot chance of 1 as well, so only
    // the cap can hold the count at 2.
    EXPECT_EQ(Corvane::Level::LevelManager::CollectedBoosters(), 2);
    Run(3.0f);
    EXPECT_TRUE(LootController::Running().empty()) << "every chest opened, closed and went back";
    EXPECT_EQ(Pool::GlobalPool::Pool<Slots::Loot>()->FreeCount(), 4);
}

// The booster roll of each kill, in its order: nothing once the level's cap is reached (a cap of 0
// included, whatever the power-up); else the first drop of a level with the loot power-up is
// certain; else the dead unit's loot chance decides.
TEST_F(SpawnerSceneTest, EachKillsBoosterRollChecksTheCapBeforeTheLootPowerUpsCertainFirstDrop) {
    using Corvane::Level::LevelManager;
    using Corvane::Level::LevelPowerUpType;
    // Dropped is the total after all the row's kills. In the first row the first kill is certain
    // and the other two roll against a chance of 0, which leaves 1.
    struct Row {
        const char* What;
        int Cap;
        bool LootPowerUp;
        float LootChance;
        int Kills;
        int Dropped;
    } rows[] = {
        {"with the power-up the first kill drops whatever its chance, the next ones roll", 2, true, 0.0f, 3, 1},
        {"a cap of 0 drops nothing, with the power-up too", 0, true, 1.0f, 3, 0},
        {"without the power-up a chance of 0 drops nothing", 2, false, 0.0f, 3, 0},
        {"a chance of 1 drops at each kill up to the cap", 2, false, 1.0f, 3, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        rules.cap = row.Cap;
        // The count is static and would carry over from the row before, using up the cap and the
        // certain first drop.
        LevelManager::CollectedBoosters() = 0;
        LevelManager::SetPowerUps(row.LootPowerUp ? std::vector<LevelPowerUpType>{LevelPowerUpType::Loot} : std::vector<LevelPowerUpType>{});
        for (int i = 0; i < row.Kills; ++i) {
            TestMeleeUnit* hero = TestSupport::MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {2.0f * i, 0, 0}, .WithAnimator = false});
            // Set before the kill, since BossKills settles the loot at once.
            hero->Components.Unit.LootChance = row.LootChance;
            BossKills(*hero);
        }
        EXPECT_EQ(LevelManager::CollectedBoosters(), row.Dropped);
        EXPECT_EQ(static_cast<int>(LootController::Running().size()), row.Dropped) << "a chest where each drop fell";
        // Lets this row's chests finish, so the next row's count of running chests starts from
        // zero.
        Run(3.0f);
    }
}

}  // namespace
