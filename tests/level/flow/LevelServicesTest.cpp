/*
 * Pins which services a level sets up, in which frame order, and that a release takes them away
 * again. Most tests fill a LevelConfig, call a LevelServices set-up with or without a plan,
 * rebuild the game loop's lists and compare the class names found there with a written list. The
 * services are reached through static members, so one set-up has to be released before the next
 * begins, or its leftovers would appear in the next list. The plan and the config's NeededSpawners
 * together decide which controllers run.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/projectiles/LootController.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossController.h"
#include "units/npc/encounters/soccer/BallController.h"

namespace {

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Unit::EntityControllerType;
using Corvane::Level::LevelServices;

// The class name, without its namespaces, of each object on a frame list, in list order.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& list) {
    std::vector<std::string> names;
    for (T* entry : list) {
        // A frame list may contain empty slots; they are passed over because typeid on a
        // dereferenced null pointer throws.
        if (entry == nullptr) continue;
        int status = 0;
        // The demangler returns a malloc'd buffer that the caller must free. On failure it returns
        // null with a non-zero status, so the raw type name is used instead and the free of null
        // does nothing.
        char* full = abi::__cxa_demangle(typeid(*entry).name(), nullptr, nullptr, &status);
        std::string name = status == 0 ? full : typeid(*entry).name();
        std::free(full);
        // Keeps what follows the last "::", so
        // "Corvane::Gameplay::Unit::Controllers::BossController" becomes "BossController"; the 2
        // steps over the colons.
        name = name.substr(name.rfind("::") + 2);
        // The pools' warm-up helpers come and go while pools fill; they are not services.
        if (name != "PoolInstiateHelper") names.push_back(name);
    }
    return names;
}

class LevelServicesTest : public TestSupport::EngineFixture {
protected:
    // Also runs after tests that have released already or never set anything up, so Release has to
    // accept being called with nothing to release. It comes before the engine fixture is torn
    // down.
    void TearDown() override {
        LevelServices::Release();
        EngineFixture::TearDown();
    }
};

TEST_F(LevelServicesTest, TheSetUpOrderIsTheFrameOrder) {
    // One authored list and what it should add: needed goes into the config, controllers are the
    // class names expected between the boss controllers and the closing services, and ramp tells
    // whether UnitLevelController is expected.
    struct Case {
        std::vector<EntityControllerType> needed;
        std::vector<std::string> controllers;
        bool ramp = false;
    } cases[] = {
        // 3 names no kind, 5 and 6 are the boss controllers (always set up), 100 is not an NPC kind.
        {{static_cast<EntityControllerType>(3), EntityControllerType::BossController, EntityControllerType::AIBossController,
          EntityControllerType::MultiplayerUnitController},
         {}},
        {{EntityControllerType::Stationary, EntityControllerType::BasicUnitController}, {"StationaryController", "BasicUnitController"}},
        // The special encounters' controllers, in the list's order.
        {{EntityControllerType::EvilBossController, EntityControllerType::OutpostTowerBoss, EntityControllerType::BallController,
          EntityControllerType::GRingController, EntityControllerType::HTHolesController, EntityControllerType::EBCannonController},
         {"EvilBossController", "OutpostTowerBossController", "BallController", "GeniusRingController", "HammerTimeHolesController",
          "ExplosionBarrelsCannonController"}},
        // The authored difficulty ramp runs after the timed calls and the health bars, before input.
        {{}, {}, true},
    };
    for (const auto& c : cases) {
        auto* config = Platform::GameObject::Create("Spawner")->AddComponent<Corvane::Gameplay::Level::LevelConfig>();
        config->MaxEnemiesAlive = 7;
        config->NeededSpawners = c.needed;
        config->HasDifficultyRamp = c.ramp;
        // The ramp's values are filled in for each case, so HasDifficultyRamp alone decides
        // whether its controller runs.
        config->DifficultyRamp = {1, 10, 60.0f};
        LevelServices::Setup(*config, {});
        // No frame is stepped in this test, so the lists are rebuilt by hand to take in what the
        // set-up registered.
        GameLoopManager::UpdateUpdatablesList();
        GameLoopManager::UpdateLateUpdatablesList();
        // The expected order is put together in the order of the frame: five opening services, the
        // ramp if authored, input and the two boss controllers, the case's own controllers, then
        // seven closing services. The second case gives 5 + 3 + 2 + 7 = 17 names, the ramp case 5
        // + 1 + 3 + 0 + 7 = 16.
        std::vector<std::string> expected{"ExpiringEntitiesManager", "ProjectileController", "FollowerManager", "LootController", "WaitForSecondsManager"};
        if (c.ramp) expected.emplace_back("UnitLevelController");
        for (const char* next : {"InputHandler", "BossController", "AIBossController"}) expected.emplace_back(next);
        expected.insert(expected.end(), c.controllers.begin(), c.controllers.end());
        for (const char* after : {"MovementManager", "GizmoManager", "DeathManager", "SkillAnimationManager", "ApplicableEffectManager", "TaskUtil",
                                  "InputMarkerHandler"}) {
            expected.emplace_back(after);
        }
        EXPECT_EQ(Names(GameLoopManager::Updatables()), expected);
        // The late list is the same for each case: neither the NPC kinds nor the ramp add to it.
        EXPECT_EQ(Names(GameLoopManager::LateUpdatables()),
                  (std::vector<std::string>{"TriggerStaySpawnPointController", "SpawnPointTriggerController"}));
        EXPECT_EQ(Corvane::Gameplay::Unit::UnitRegister::EnemiesCountLimit(), 7);

        // Released inside the loop, so that the next case's list holds nothing from this one.
        LevelServices::Release();
        EXPECT_FALSE(LevelServices::IsSetUp());
        EXPECT_FALSE(Corvane::Gameplay::Level::SpawnPointUtil::IsSetup());
        EXPECT_FALSE(Corvane::Gameplay::Level::SpawnPointTriggerController::IsSetup());
        EXPECT_FALSE(Corvane::Gameplay::Unit::UnitRegister::IsSetup());
        EXPECT_EQ(Corvane::Gameplay::Unit::Controllers::BossController::Instance(), nullptr);
        EXPECT_EQ(Corvane::Gameplay::Unit::Controllers::AIBossController::Instance(), nullptr);
        // The three encounter checks matter after the third case, the one that sets these
        // controllers up; after the others they were never there.
        EXPECT_EQ(Corvane::Gameplay::Unit::Encounters::EvilBossController::Instance(), nullptr);
        EXPECT_EQ(Corvane::Gameplay::Unit::Encounters::OutpostTowerBossController::Instance(), nullptr);
        EXPECT_EQ(Corvane::Gameplay::Unit::Encounters::BallController::Instance(), nullptr);
        // Drops this case's "Spawner" object before the next pass creates another of that name.
        Platform::Engine::Reset();
    }
}

TEST_F(LevelServicesTest, NeededSpawnersSetUpOnlyTheNpcKindsInTheirOrder) {
    const std::vector<EntityControllerType> needed{EntityControllerType::StationarySkilless, static_cast<EntityControllerType>(3),
                                                   EntityControllerType::BossController, EntityControllerType::AIBossController,
                                                   EntityControllerType::BasicUnitController,
                                                   EntityControllerType::MultiplayerUnitController,
                                                   static_cast<EntityControllerType>(2), static_cast<EntityControllerType>(20)};
    // Only computes the list and sets nothing up. Of the eight entries, 3, the two boss kinds and
    // the multiplayer kind fall out. The raw values 2 and 20 at the end come back as
    // OutpostTowerBoss and EvilBossController, so values are matched by number and the authored
    // order is kept.
    EXPECT_EQ(LevelServices::ControllersToSetUp(needed),
              (std::vector<EntityControllerType>{EntityControllerType::StationarySkilless, EntityControllerType::BasicUnitController,
                                                 EntityControllerType::OutpostTowerBoss, EntityControllerType::EvilBossController}));
}

// What the release's hook finds when it runs: the minigame released there still has the units.
bool hookRan = false;
// These flags stand at namespace scope so that the hook's lambda can write them without capturing
// anything.
bool npcControllersGone = false;
bool unitsStillThere = false;

TEST_F(LevelServicesTest, TheMinigamesReleaseRunsAfterTheNpcControllersAndBeforeTheUnitsGo) {
    auto* config = Platform::GameObject::Create("Level")->AddComponent<Corvane::Gameplay::Level::LevelConfig>();
    config->NeededSpawners = {EntityControllerType::EvilBossController};
    LevelServices::Setup(*config, LevelServices::Settings{});
    // Makes sure the controller existed first; otherwise the hook would find it gone even if the
    // release had the wrong order.
    ASSERT_NE(Corvane::Gameplay::Unit::Encounters::EvilBossController::Instance(), nullptr);
    // The flag outlives a test run, so a true left by an earlier repetition would hide a hook that
    // never ran. The other two need no reset, as the hook overwrites them.
    hookRan = false;
    // The hook records what it sees while the release is under way. After Release returns both the
    // NPC controllers and the units are gone, and the order could no longer be told.
    LevelServices::Release([] {
        hookRan = true;
        npcControllersGone = Corvane::Gameplay::Unit::Encounters::EvilBossController::Instance() == nullptr;
        unitsStillThere = Corvane::Gameplay::Unit::UnitRegister::IsSetup();
    });
    EXPECT_TRUE(hookRan);
    EXPECT_TRUE(npcControllersGone);
    EXPECT_TRUE(unitsStillThere);
    EXPECT_FALSE(Corvane::Gameplay::Unit::UnitRegister::IsSetup());
}

TEST_F(LevelServicesTest, TheFirstTutorialsShorterListRunsInItsOwnFrameOrderWhateverItsConfigurationLists) {
    auto* config = Platform::GameObject::Create("Tutorial")->AddComponent<Corvane::Gameplay::Level::LevelConfig>();
    config->MaxEnemiesAlive = 4;
    // Lists a kind the tutorial's plan does not use: if the plan followed the configuration,
    // StationaryController would appear in the names below.
    config->NeededSpawners = {EntityControllerType::Stationary};
    LevelServices::Setup(*config, LevelServices::Settings{}, LevelServices::FirstTutorialPlan());
    GameLoopManager::UpdateUpdatablesList();
    // No loot; the tutorial's input; the player's controller under the tutorial's, no AI bosses; the basic
    // NPC controller (the skill-less stationary one has no frame work) and not the listed stationary one.
    EXPECT_EQ(Names(GameLoopManager::Updatables()),
              (std::vector<std::string>{"ExpiringEntitiesManager", "ProjectileController", "FollowerManager", "WaitForSecondsManager",
                                        "InitialTutorialInputHandler", "BossController", "BasicUnitController", "MovementManager",
                                        "GizmoManager", "DeathManager", "SkillAnimationManager", "ApplicableEffectManager", "TaskUtil",
                                        "InputMarkerHandler"}));
    LevelServices::Release();
    EXPECT_FALSE(LevelServices::IsSetUp());
    EXPECT_FALSE(Corvane::Gameplay::Unit::UnitRegister::IsSetup());
    EXPECT_EQ(Corvane::Gameplay::Unit::Controllers::BossController::Instance(), nullptr);
    // Rebuilt once more before reading, so the check sees what is still registered after the
    // release and not the list built earlier.
    GameLoopManager::UpdateUpdatablesList();
    EXPECT_TRUE(Names(GameLoopManager::Updatables()).empty());
}

// The set-up without a plan is a level scene's, whatever the settings: only the first tutorial's scene,
// which names its plan, gets the tutorial's.
TEST_F(LevelServicesTest, TheSetUpWithoutAPlanIsTheLevelPlansAndNotTheFirstTutorials) {
    // The same config serves three set-ups in a row, which leaves the plan as the only difference
    // between the lists.
    auto* config = Platform::GameObject::Create("Tutorial")->AddComponent<Corvane::Gameplay::Level::LevelConfig>();
    config->NeededSpawners = {EntityControllerType::Stationary};
    LevelServices::Setup(*config, LevelServices::Settings{});
    GameLoopManager::UpdateUpdatablesList();
    // Kept as the reference for the other two set-ups. Comparing lists with each other, not with
    // written names, means a service added to the level plan needs no change here.
    const std::vector<std::string> withoutPlan = Names(GameLoopManager::Updatables());
    // The loot controller tells the plans apart: it is set up without a plan and absent under the
    // first tutorial's.
    EXPECT_TRUE(Corvane::Gameplay::Level::LootController::IsSetup());
    LevelServices::Release();

    LevelServices::Setup(*config, LevelServices::Settings{}, LevelServices::LevelPlan());
    GameLoopManager::UpdateUpdatablesList();
    EXPECT_EQ(Names(GameLoopManager::Updatables()), withoutPlan);
    LevelServices::Release();

    LevelServices::Setup(*config, LevelServices::Settings{}, LevelServices::FirstTutorialPlan());
    GameLoopManager::UpdateUpdatablesList();
    EXPECT_NE(Names(GameLoopManager::Updatables()), withoutPlan);
    EXPECT_FALSE(Corvane::Gameplay::Level::LootController::IsSetup());
    LevelServices::Release();
    EXPECT_FALSE(Corvane::Gameplay::Unit::UnitRegister::IsSetup());
}

// A battle of units alone: the level's plan's unit core steps, in the same frame order, and none of
// the level's own services; its release releases what they set up.
TEST_F(LevelServicesTest, TheUnitCoresStepsAloneSetUpNoneOfTheLevelsServicesAndReleaseWhatTheySetUp) {
    auto* config = Platform::GameObject::Create("Battle")->AddComponent<Corvane::Gameplay::Level::LevelConfig>();
    config->MaxEnemiesAlive = 5;
    config->NeededSpawners = {EntityControllerType::BasicUnitController};
    // The ramp is authored on purpose, yet UnitLevelController is missing from the expected names:
    // it belongs to the level, not to the unit core.
    config->HasDifficultyRamp = true;
    config->DifficultyRamp = {1, 10, 60.0f};
    LevelServices::SetupUnitCore(*config, {}, LevelServices::LevelPlan());
    GameLoopManager::UpdateUpdatablesList();
    GameLoopManager::UpdateLateUpdatablesList();
    // A full level with this config would run 17 services. The unit core leaves out six,
    // ProjectileController, LootController, UnitLevelController, InputHandler, GizmoManager and
    // InputMarkerHandler, and keeps the other 11 in their usual order.
    EXPECT_EQ(Names(GameLoopManager::Updatables()),
              (std::vector<std::string>{"ExpiringEntitiesManager", "FollowerManager", "WaitForSecondsManager", "BossController",
                                        "AIBossController", "BasicUnitController", "MovementManager", "DeathManager",
                                        "SkillAnimationManager", "ApplicableEffectManager", "TaskUtil"}));
    EXPECT_TRUE(Names(GameLoopManager::LateUpdatables()).empty());
    // IsSetUp is true after the unit core alone, so it does not tell a battle from a full level;
    // the spawn point and loot checks below do.
    EXPECT_TRUE(LevelServices::IsSetUp());
    EXPECT_TRUE(Corvane::Gameplay::Unit::UnitRegister::IsSetup());
    EXPECT_EQ(Corvane::Gameplay::Unit::UnitRegister::EnemiesCountLimit(), 5);
    EXPECT_FALSE(Corvane::Gameplay::Level::SpawnPointTriggerController::IsSetup());
    EXPECT_FALSE(Corvane::Gameplay::Level::SpawnPointUtil::IsSetup());
    EXPECT_FALSE(Corvane::Gameplay::Level::LootController::IsSetup());

    // The same Release serves both kinds of set-up and has to cope with level services that were
    // never started.
    LevelServices::Release();
    EXPECT_FALSE(LevelServices::IsSetUp());
    EXPECT_FALSE(Corvane::Gameplay::Unit::UnitRegister::IsSetup());
    EXPECT_EQ(Corvane::Gameplay::Unit::Controllers::BossController::Instance(), nullptr);
    GameLoopManager::UpdateUpdatablesList();
    EXPECT_TRUE(Names(GameLoopManager::Updatables()).empty());
}

}  // namespace
