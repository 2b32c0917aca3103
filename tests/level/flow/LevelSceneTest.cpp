/*
 * Plays a level from its first frame to its result screen: a level record read from JSON, a
 * spawner built from a scene template, and waves spawned and killed until the conditions decide.
 * The fixture owns the level, the recorder of opened results and the spawner template, and lends
 * them out through static members, so what SetUp publishes TearDown has to withdraw. LoadLevel
 * starts the scene and hands it the spawner; Point and FightWave work only after it. Both tests
 * then check what a release clears, whether a scene load or a second level scene brings it about.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "level/LevelContext.h"
#include "level/flow/Level.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/ConditionLevelFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingSpawnController.h"
#include "support/TestMeleeUnit.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane::Gameplay;
using Corvane::Level::GameplaySceneConfig;
using Corvane::Level::LevelManager;
using Corvane::Level::LevelServices;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

// A level of the content's shape: its conditions are a kill-all root, a stay-alive root that loses
// the level when the boss dies, and an optional timer.
constexpr const char* Swamp3LevelJson = R"({"Id": 1203, "Name": "Swamp 3", "SpawnersHolderName": "spawners/Swamp3",
    "LevelConditionsSerialized": [
      "{\"$type\":\"KillAllHeroesAllSpawnPointsCondition\",\"Id\":120301,\"Text\":\"OBJ_KILL_ALL\",\"Rewards\":{\"SoftCurrency\":300,\"Xp\":120}}",
      "{\"$type\":\"StayAliveCondition\",\"Id\":120302,\"CanOnlyFail\":true,\"EndLevelWhenFail\":true,\"Rewards\":{\"HardCurrency\":2}}",
      "{\"$type\":\"SurviveTimeCondition\",\"Id\":120303,\"IsOptional\":true,\"TimeToSurvive\":600}"]})";

// "Points" is authored inactive with the three waves as its children, so the level's set-up has to
// switch it on before the tests can find the waves by name. The cap of 10 leaves room for the
// largest wave sent below, 3 points times 3 units, which is 9.
constexpr const char* Swamp3SpawnerJson = R"({"objects": [
    {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": {"MaxEnemiesAlive": 10, "SpawnPointHolders": {"link": "Points"},
        "SpawnPointReferences": [{"link": "Wave1"}, {"link": "Wave2"}, {"link": "Wave3"}]}}]},
    {"name": "Points", "parent": "Spawner", "active": false, "components": []},
    {"name": "Wave1", "parent": "Points", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]},
    {"name": "Wave2", "parent": "Points", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]},
    {"name": "Wave3", "parent": "Points", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]}]})";

// CurrentLevel and ResultStates hold addresses of this fixture's members and the template lookup
// captures the fixture itself, so none of the three may stay set beyond one test.
class LevelSceneTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Level::SpawnerTemplateTypes::Register();
        // The lookup reads the hero member when it is called, not when it is stored. LoadLevel can
        // therefore fill the member later, and a second load replaces the unit without touching
        // the lookup.
        Level::SpawnerTemplateTypes::UnitTemplates = [this](std::string_view name) -> Unit::Entity* {
            return name == "units/Hero" ? hero : nullptr;
        };
        Corvane::Level::from_json(nlohmann::json::parse(Swamp3LevelJson), level);
        LevelManager::CurrentLevel = &level;
        GameplaySceneConfig::ResultStates = &results;
    }
    void TearDown() override {
        // The release runs while CurrentLevel and ResultStates still point at live members; only
        // then are the pointers dropped.
        GameplaySceneConfig::Release();
        GameplaySceneConfig::ResultStates = nullptr;
        LevelManager::CurrentLevel = nullptr;
        Level::SpawnerTemplateTypes::UnitTemplates = {};
        Platform::ComponentTypeRegistry::Release();
        Platform::Engine::Reset();
        controller.reset();
        EngineFixture::TearDown();
    }
    // The level scene's first frame and its spawner's arrival.
    void LoadLevel() {
        // Starts from an empty engine so that one test can load twice: the second load reuses
        // names such as "Wave1", and Find has to reach the new objects.
        Platform::Engine::Reset();
        Platform::GameObject::Create("GameLoop")->AddComponent<GameLoop::GameLoopManager>();
        auto* scene = Platform::GameObject::Create("Level")->AddComponent<GameplaySceneConfig>();
        Step();
        // An ASSERT leaves the function it stands in with a bare return, which is why LoadLevel is
        // void and reports through the macros instead of a result.
        ASSERT_EQ(GameplaySceneConfig::Instance(), scene);
        controller = std::make_unique<RecordingSpawnController>();
        // Made after the engine reset and before the template is parsed and instantiated, because
        // the points' "units/Hero" is answered with this pointer.
        hero = TestSupport::MakeUnitTemplate(Unit::Teams::HeroesTeam);
        auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(Swamp3SpawnerJson), "spawners/Swamp3");
        ASSERT_TRUE(parsed) << parsed.Error;
        // The member keeps the template alive after LoadLevel returns, for as long as the level
        // plays.
        spawner = std::move(parsed.Asset);
        Platform::GameObject* prototype = spawner->Instantiate();
        scene->SpawnerLoaded(*prototype);
        // The waves are looked up by name after this, so the level has to run on objects that do
        // not depend on the prototype.
        Platform::Object::Destroy(prototype);
        Step();
    }
    static Level::SpawnPoint* Point(const char* name) { return Platform::GameObject::Find(name)->GetComponent<Level::SpawnPoint>(); }
    // A wave: its point sends units, and the boss kills them all.
    void FightWave(const char* name, int strength) {
        for (int i = 0; i < strength; ++i) Level::SpawnPointUtil::TrySpawn(*Point(name));
        Step(30);
        // Iterates over a copy, so a change to the controller's list during a kill cannot disturb
        // the loop. The health check skips units of earlier waves that are already dead.
        const auto spawned = controller->Spawned;
        for (TestMeleeUnit* unit : spawned) {
            if (unit->Components.Alive.Health.CurrentValue > 0.0f) RecordingSpawnController::Kill(*unit);
        }
        Step(10);
    }

    Corvane::Level::Level level;
    TestSupport::RecordingResultStates results;
    std::unique_ptr<RecordingSpawnController> controller;
    std::shared_ptr<Platform::SceneTemplate> spawner;
    TestMeleeUnit* hero = nullptr;
};

TEST_F(LevelSceneTest, WavesWonThenAStrongerWaveLostAndTheNextLoadReleasesAll) {
    LoadLevel();
    auto& manager = *Level::LevelConditionManager::Instance();
    ASSERT_TRUE(manager.Initialized());
    EXPECT_EQ(manager.AllLevelConditions.size(), 3u);
    EXPECT_TRUE(Platform::GameObject::Find("Points") != nullptr) << "the spawn points are switched on";
    EXPECT_EQ(Unit::UnitRegister::EnemiesCountLimit(), 10);

    FightWave("Wave1", 1);
    FightWave("Wave2", 1);
    EXPECT_FALSE(manager.LevelFinished()) << "the third point has not lost its unit";
    FightWave("Wave3", 1);
    ASSERT_TRUE(manager.LevelFinished());
    EXPECT_TRUE(manager.LevelResult());
    // 300 is the kill-all condition's SoftCurrency and 2 the stay-alive condition's HardCurrency.
    // The optional 600-second timer has no rewards and does not hold the win back.
    EXPECT_EQ(LevelManager::CollectedGold(), 300);
    EXPECT_EQ(LevelManager::CollectedRuby(), 2) << "stay-alive is won with the level";
    EXPECT_TRUE(results.Opened.empty()) << "the result waits";
    // The level is finished at once but its screen opens later: nothing is open at the finish, and
    // one entry is there 60 frames on.
    Step(60);
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
    EXPECT_TRUE(GameplaySceneConfig::Success());
    // The result is handed the level's outcome as it stood at the end.
    ASSERT_EQ(results.Outcomes.size(), 1u);
    const Corvane::Level::LevelOutcome won = results.Outcomes.back();
    // Compares addresses: the outcome refers to the fixture's level itself, not to a copy of it.
    EXPECT_EQ(won.PlayedLevel, &level);
    EXPECT_EQ(won.CollectedGold, 300);
    EXPECT_EQ(won.CollectedRuby, 2);

    // The next load releases the level; the same level is played again and a stronger wave kills the boss.
    Platform::SceneManager::SceneLoaded.Raise(Platform::SceneManager::GetActiveScene());
    // No scene is really exchanged here; raising the loaded event is enough to run the release.
    EXPECT_FALSE(LevelServices::IsSetUp());
    EXPECT_EQ(GameplaySceneConfig::Instance(), nullptr);
    // The release takes the level's counters with it; the outcome handed out is the screens' own.
    EXPECT_EQ(LevelManager::CollectedGold(), 0);
    EXPECT_EQ(LevelManager::CollectedRuby(), 0);
    EXPECT_EQ(Unit::UnitRegister::EnemiesKilledByPlayerCount(), 0);
    EXPECT_EQ(Corvane::Gameplay::Level::ILevelManager::Current, nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel, &level) << "the level chosen stays for a replay";
    EXPECT_EQ(results.Outcomes.back().CollectedGold, 300);
    // Clears the opened screens so that the comparison with "failure" sees the second run alone.
    results.Opened.clear();
    LoadLevel();
    for (const char* name : {"Wave1", "Wave2", "Wave3"}) {
        // The nine units are left alive, so the kill-all condition cannot win the level before the
        // boss dies.
        for (int i = 0; i < 3; ++i) Level::SpawnPointUtil::TrySpawn(*Point(name));
    }
    Step(30);
    // The death is announced directly instead of through damage. No frame is stepped before the
    // checks, so the failing stay-alive condition, with EndLevelWhenFail set, has to end the level
    // within this call.
    Unit::Controllers::BossController::OnPlayerControlledDie().Call();
    auto& again = *Level::LevelConditionManager::Instance();
    EXPECT_TRUE(again.LevelFinished());
    EXPECT_FALSE(again.LevelResult());
    Step(70);
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"failure"}));
    EXPECT_FALSE(GameplaySceneConfig::Success());

    Platform::SceneManager::SceneLoaded.Raise(Platform::SceneManager::GetActiveScene());
    EXPECT_FALSE(LevelServices::IsSetUp());
    EXPECT_FALSE(Level::SpawnPointUtil::IsSetup());
    // The condition manager itself outlasts the release, since it is still dereferenced here; its
    // conditions are what goes.
    EXPECT_TRUE(Level::LevelConditionManager::Instance()->AllLevelConditions.empty());
    EXPECT_FALSE(GameplaySceneConfig::HasResultActions());
}

// A level scene that starts while the last level still runs (no scene load between them released it)
// releases that level through the scene's own release before its context begins: its services, its
// scene object and its result actions go, and nothing of it is waiting when the new level is set up.
TEST_F(LevelSceneTest, ALevelSceneStartedWhileALevelRunsReleasesTheRunningLevelFirst) {
    LoadLevel();
    ASSERT_TRUE(LevelServices::IsSetUp());
    // An ObjectRef reads as null once its object is destroyed, which a raw pointer could not show.
    Platform::ObjectRef<GameplaySceneConfig> first(GameplaySceneConfig::Instance());
    ASSERT_NE(first.Get(), nullptr);
    // CollectedGold hands out a reference. The 40 is a mark left on the running level, and reading
    // 0 later shows that its counters were released too.
    LevelManager::CollectedGold() = 40;

    auto* second = Platform::GameObject::Create("Level again")->AddComponent<GameplaySceneConfig>();
    Step();
    EXPECT_EQ(first.Get(), nullptr) << "the running level's scene object is released";
    EXPECT_EQ(GameplaySceneConfig::Instance(), second);
    // The old level's release must not take the new scene's context with it, so the context is
    // checked after both have happened in the same step.
    ASSERT_NE(Corvane::Level::LevelContext::Current(), nullptr);
    EXPECT_FALSE(LevelServices::IsSetUp()) << "the new level waits for its own spawner";
    EXPECT_FALSE(GameplaySceneConfig::HasResultActions());
    EXPECT_EQ(LevelManager::CollectedGold(), 0);
    EXPECT_FALSE(Level::SpawnPointUtil::IsSetup());
}

}  // namespace
