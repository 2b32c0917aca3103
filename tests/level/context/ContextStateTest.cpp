#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/registry/ContextStates.h"
#include "level/LevelContext.h"
#include "level/flow/projectiles/LootController.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "platform/gzip/Gzip.h"
#include "support/EngineFixture.h"
#include "support/UnitLevel.h"
#include "units/UnitContext.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/rules/IApplicableEffectService.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Unit::ApplicableEffectManager;
using Corvane::Gameplay::Unit::IApplicableEffectService;
using Corvane::Gameplay::Unit::UnitContext;
using Corvane::Gameplay::Unit::Controllers::BossController;
using Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource;
using Corvane::Gameplay::Unit::Npc::BasicUnitController;
using Corvane::Gameplay::Unit::World::WorldCacheData;
using Corvane::Gameplay::Unit::World::WorldManager;
using Corvane::Level::LevelContext;

WorldCacheData Grid(int worldSize, int cellSize) {
    const std::string compressed = Platform::Gzip::Deflate(TestSupport::UnitLevel::WorldCacheText(worldSize, cellSize));
    auto data = Corvane::Gameplay::Unit::World::WorldUtil::LoadWorldData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()));
    EXPECT_TRUE(data) << data.Error;
    return std::move(*data.Asset);
}

class ContextStateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameLoopManager::Setup();
        Platform::GameObject::Create("GameLoop")->AddComponent<GameLoopManager>();
    }
    void TearDown() override {
        LevelContext::End();
        WorldManager::Release();
        ApplicableEffectManager::Release();
        GameLoopManager::Release();
        EngineFixture::TearDown();
    }
    // The frame loop's lists after their pending changes are taken in.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
};

// What the unit rules hold of one fight (the world grid, the effect manager, the controllers) is the
// running context's: a second level starts from nothing, and a level that ends without its services'
// release takes its grid, manager and controllers off the frame loop and the seams first, so no frame
// after it reaches what went with it.
TEST_F(ContextStateTest, AFightsGridEffectsAndControllersGoWithItsContextEvenWithoutARelease) {
    ASSERT_NE(LevelContext::Begin({}), nullptr);
    WorldManager::SetupWithWorldCacheData(Grid(40, 4));
    ApplicableEffectManager::Setup();
    BasicUnitController::Setup();
    BossController::Setup();
    Frames(2);
    ASSERT_TRUE(WorldManager::IsSetup());
    EXPECT_EQ(WorldManager::CellSize(), 4);
    EXPECT_EQ(WorldManager::WorldSize(), 40);
    ASSERT_TRUE(ApplicableEffectManager::IsSetUp());
    EXPECT_NE(IApplicableEffectService::Current, nullptr);
    ASSERT_NE(BasicUnitController::Instance(), nullptr);
    ASSERT_NE(BossController::Instance(), nullptr);
    EXPECT_EQ(IPlayerControlledBossSource::Current.Get(), BossController::Instance());
    const auto registered = GameLoopManager::Updatables().size();
    EXPECT_GE(registered, 3u);

    // The level goes while all of it is registered: nothing was released.
    ASSERT_TRUE(LevelContext::End());
    EXPECT_FALSE(WorldManager::IsSetup());
    EXPECT_EQ(WorldManager::CellSize(), 0);
    EXPECT_FALSE(ApplicableEffectManager::IsSetUp());
    EXPECT_EQ(IApplicableEffectService::Current, nullptr);
    EXPECT_EQ(BasicUnitController::Instance(), nullptr);
    EXPECT_EQ(BossController::Instance(), nullptr);
    EXPECT_EQ(IPlayerControlledBossSource::Current.Get(), nullptr);
    Frames(3);
    for (const auto* updatable : GameLoopManager::Updatables()) EXPECT_NE(updatable, nullptr);
    EXPECT_TRUE(GameLoopManager::LateUpdatables().empty() ||
                std::find(GameLoopManager::LateUpdatables().begin(), GameLoopManager::LateUpdatables().end(), nullptr) ==
                    GameLoopManager::LateUpdatables().end());

    // The next level's context is fresh.
    ASSERT_NE(LevelContext::Begin({}), nullptr);
    EXPECT_FALSE(WorldManager::IsSetup());
    EXPECT_FALSE(ApplicableEffectManager::IsSetUp());
    EXPECT_EQ(ApplicableEffectManager::ComponentCount(), 0);
}

// Between fights (the lair's idle units, a rule's own test) the rules keep one state outside any
// context; a fight begun meanwhile does not see it, and finds it as it was once it has ended.
TEST_F(ContextStateTest, TheStateBetweenFightsIsNotAFightsAndOutlivesIt) {
    WorldManager::SetupWithWorldCacheData(Grid(40, 8));
    {
        UnitContext fight({});
        EXPECT_FALSE(WorldManager::IsSetup());
        EXPECT_EQ(WorldManager::CellSize(), 0);
        WorldManager::SetupWithWorldCacheData(Grid(20, 2));
        EXPECT_EQ(WorldManager::CellSize(), 2);
        EXPECT_EQ(&UnitContext::StateOf<WorldManager::Grid>(), &fight.States().Get<WorldManager::Grid>());
    }
    ASSERT_TRUE(WorldManager::IsSetup());
    EXPECT_EQ(WorldManager::CellSize(), 8);
    EXPECT_EQ(WorldManager::WorldSize(), 40);
}

// A level's loot is its context's: what one level spawned is not running in the next.
TEST_F(ContextStateTest, TheLevelsOwnStateIsItsContexts) {
    using Corvane::Gameplay::Level::LootController;
    LevelContext* first = LevelContext::Begin({});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->States().Count(), 0u) << "made on first use";
    EXPECT_TRUE(LootController::Running().empty());
    EXPECT_EQ(first->States().Count(), 1u);
    ASSERT_TRUE(LevelContext::End());
    LevelContext* second = LevelContext::Begin({});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->States().Count(), 0u);
}

// A fight's and a level's event lists are their context's: what subscribed in one level is not called
// in the next, and what subscribed outside any level is not called in one (nor dropped by it).
TEST_F(ContextStateTest, AFightsAndALevelsEventListsGoWithTheirContext) {
    using Corvane::Gameplay::Level::BossSpawnPoint;
    using Corvane::Gameplay::Level::SpawnPointTrigger;
    using Corvane::Gameplay::Level::SpawnPointTriggerController;
    using Corvane::Gameplay::Unit::IEntity;
    using Corvane::Gameplay::Unit::UnitRegister;
    using Corvane::Gameplay::Unit::Components::IUnitComponent;
    using Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController;
    using Corvane::Gameplay::Unit::Skills::IBossSkillComponent;
    // The subscribers count their calls; a list is read by raising it.
    static int calls = 0;
    static void (*const none)() = [] { ++calls; };
    static void (*const unit)(IUnitComponent*) = [](IUnitComponent*) { ++calls; };
    static void (*const area)(SpawnPointTrigger*, IEntity*) = [](SpawnPointTrigger*, IEntity*) { ++calls; };
    static void (*const boss)(Corvane::Gameplay::Unit::Entity*) = [](Corvane::Gameplay::Unit::Entity*) { ++calls; };
    static void (*const skill)(IBossSkillComponent*) = [](IBossSkillComponent*) { ++calls; };
    struct List {
        const char* name;
        std::function<void()> subscribe;
        std::function<void()> raise;
        std::function<void()> clear;
    };
    const std::vector<List> lists = {
        {"OnUnitAdded", [] { UnitRegister::OnUnitAdded().Register(unit); }, [] { UnitRegister::OnUnitAdded().Call(nullptr); }, [] { UnitRegister::OnUnitAdded().Clear(); }},
        {"OnUnitRemoved", [] { UnitRegister::OnUnitRemoved().Register(unit); }, [] { UnitRegister::OnUnitRemoved().Call(nullptr); }, [] { UnitRegister::OnUnitRemoved().Clear(); }},
        {"OnPlayerControlledDie", [] { BossController::OnPlayerControlledDie().Register(none); },
         [] { BossController::OnPlayerControlledDie().Call(); }, [] { BossController::OnPlayerControlledDie().Clear(); }},
        {"OnToggleAutoFight", [] { InitialTutorialBossController::OnToggleAutoFight().Register(none); },
         [] { InitialTutorialBossController::OnToggleAutoFight().Call(); }, [] { InitialTutorialBossController::OnToggleAutoFight().Clear(); }},
        {"OnCastSkill", [] { InitialTutorialBossController::OnCastSkill().Register(skill); },
         [] { InitialTutorialBossController::OnCastSkill().Call(nullptr); }, [] { InitialTutorialBossController::OnCastSkill().Clear(); }},
        {"OnSkillCanceled", [] { InitialTutorialBossController::OnSkillCanceled().Register(none); },
         [] { InitialTutorialBossController::OnSkillCanceled().Call(); }, [] { InitialTutorialBossController::OnSkillCanceled().Clear(); }},
        {"OnAreaEnter", [] { SpawnPointTriggerController::OnAreaEnter().Register(area); },
         [] { SpawnPointTriggerController::OnAreaEnter().Call(nullptr, nullptr); }, [] { SpawnPointTriggerController::OnAreaEnter().Clear(); }},
        {"OnAreaExit", [] { SpawnPointTriggerController::OnAreaExit().Register(area); },
         [] { SpawnPointTriggerController::OnAreaExit().Call(nullptr, nullptr); }, [] { SpawnPointTriggerController::OnAreaExit().Clear(); }},
        {"OnBossSpawn", [] { BossSpawnPoint::OnBossSpawn().Register(boss); }, [] { BossSpawnPoint::OnBossSpawn().Call(nullptr); }, [] { BossSpawnPoint::OnBossSpawn().Clear(); }},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        const auto heard = [&list] {
            calls = 0;
            list.raise();
            return calls;
        };
        list.subscribe();
        ASSERT_NE(LevelContext::Begin({}), nullptr);
        EXPECT_EQ(heard(), 0) << "the one outside any level is not the level's";
        list.subscribe();
        list.subscribe();
        EXPECT_EQ(heard(), 2);
        ASSERT_TRUE(LevelContext::End());
        EXPECT_EQ(heard(), 1) << "the level's end leaves the one outside as it was";
        ASSERT_NE(LevelContext::Begin({}), nullptr);
        EXPECT_EQ(heard(), 0) << "the next level hears none of the last one's";
        ASSERT_TRUE(LevelContext::End());
        list.clear();
    }
}

// The register's events reach the subscribers of the fight the unit joins, not those outside it.
TEST_F(ContextStateTest, AUnitJoiningALevelIsHeardByTheLevelsSubscribersOnly) {
    using Corvane::Gameplay::Unit::UnitRegister;
    using Corvane::Gameplay::Unit::Components::IUnitComponent;
    static std::vector<std::string> heard;
    heard.clear();
    UnitRegister::OnUnitAdded().Register(+[](IUnitComponent*) { heard.push_back("outside"); });
    ASSERT_NE(LevelContext::Begin({}), nullptr);
    UnitRegister::Setup();
    UnitRegister::OnUnitAdded().Register(+[](IUnitComponent*) { heard.push_back("level"); });
    UnitRegister::OnUnitRemoved().Register(+[](IUnitComponent*) { heard.push_back("level left"); });
    auto* entity = Platform::GameObject::Create("Hero")->AddComponent<Corvane::Gameplay::Unit::Entity>();
    Corvane::Gameplay::Unit::Components::UnitComponent hero;
    entity->AddEntityComponent(hero);
    UnitRegister::RegisterEntity(hero);
    UnitRegister::UnregisterEntity(hero);
    UnitRegister::Release();
    ASSERT_TRUE(LevelContext::End());
    EXPECT_EQ(heard, (std::vector<std::string>{"level", "level left"}));
    UnitRegister::OnUnitAdded().Clear();
}


// A subscriber may end the level from inside one of the level's own lists (the level's end heard on
// one of its events): the list it was called from outlives the call, so the walk goes on to the
// subscriber after it, and the level's state goes once the call has returned.
TEST_F(ContextStateTest, ALevelEndedFromInsideOneOfItsOwnListsGoesOnceTheCallReturns) {
    using Corvane::Gameplay::Unit::UnitRegister;
    using Corvane::Gameplay::Unit::Components::IUnitComponent;
    using Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController;
    using Corvane::Util::ContextStates;
    static std::vector<std::string> heard;
    static std::size_t keptDuringTheCall = 0;
    static void (*const end)() = [] {
        heard.push_back("end");
        EXPECT_TRUE(LevelContext::End());
        keptDuringTheCall = ContextStates::Deferred();
    };
    static void (*const after)() = [] { heard.push_back("after"); };
    static void (*const unitEnd)(IUnitComponent*) = [](IUnitComponent*) { end(); };
    static void (*const unitAfter)(IUnitComponent*) = [](IUnitComponent*) { after(); };
    struct List {
        const char* name;
        // The list's subscribers, the level's end called first (a list calls its last subscriber first).
        std::function<void()> subscribe;
        // Raised as the game raises it.
        std::function<void(Corvane::Gameplay::Unit::Components::UnitComponent&)> raise;
    };
    const std::vector<List> lists = {
        {"OnUnitAdded",
         [] {
             UnitRegister::OnUnitAdded().Register(unitAfter);
             UnitRegister::OnUnitAdded().Register(unitEnd);
         },
         [](Corvane::Gameplay::Unit::Components::UnitComponent& hero) { UnitRegister::RegisterEntity(hero); }},
        {"OnUnitRemoved",
         [] {
             UnitRegister::OnUnitRemoved().Register(unitAfter);
             UnitRegister::OnUnitRemoved().Register(unitEnd);
         },
         [](Corvane::Gameplay::Unit::Components::UnitComponent& hero) {
             UnitRegister::RegisterEntity(hero);
             UnitRegister::UnregisterEntity(hero);
         }},
        {"OnToggleAutoFight",
         [] {
             InitialTutorialBossController::OnToggleAutoFight().Register(after);
             InitialTutorialBossController::OnToggleAutoFight().Register(end);
         },
         [](Corvane::Gameplay::Unit::Components::UnitComponent&) { InitialTutorialBossController::SetAutoAttack(false); }},
    };
    // The units outlive the loop: each stays on its object until the engine's reset.
    Corvane::Gameplay::Unit::Components::UnitComponent heroes[3];
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const List& list = lists[i];
        SCOPED_TRACE(list.name);
        heard.clear();
        keptDuringTheCall = 0;
        ASSERT_NE(LevelContext::Begin({}), nullptr);
        UnitRegister::Setup();
        auto* entity = Platform::GameObject::Create("Hero")->AddComponent<Corvane::Gameplay::Unit::Entity>();
        Corvane::Gameplay::Unit::Components::UnitComponent& hero = heroes[i];
        entity->AddEntityComponent(hero);
        list.subscribe();
        list.raise(hero);
        EXPECT_EQ(heard, (std::vector<std::string>{"end", "after"})) << "the walk went on over the list it was called from";
        EXPECT_GT(keptDuringTheCall, 0u) << "the level's state was kept while its list was called";
        EXPECT_EQ(ContextStates::Deferred(), 0u) << "and went once the call returned";
        EXPECT_EQ(LevelContext::Current(), nullptr);
        EXPECT_EQ(UnitContext::Current(), nullptr);
    }
}

// The trigger checker's state is kept for the next level with its buffers' room: the next level's
// checker starts as a new one, knowing no trigger, no subscriber and nothing of the last frame.
TEST_F(ContextStateTest, TheTriggerCheckersStateKeptForTheNextLevelStartsAsANewOne) {
    using Corvane::Gameplay::Level::SpawnPointTrigger;
    using Corvane::Gameplay::Level::SpawnPointTriggerController;
    using Corvane::Gameplay::Unit::IEntity;
    static int heard = 0;
    heard = 0;
    ASSERT_NE(LevelContext::Begin({}), nullptr);
    SpawnPointTriggerController::Setup();
    auto* trigger = Platform::GameObject::Create("Trap")->AddComponent<SpawnPointTrigger>();
    SpawnPointTriggerController::KnowTrigger(*trigger);
    SpawnPointTriggerController::AddTrigger(*trigger, false);
    SpawnPointTriggerController::OnAreaEnter().Register(+[](SpawnPointTrigger*, IEntity*) { ++heard; });
    ASSERT_FALSE(SpawnPointTriggerController::AllTriggers().empty());
    Frames(2);
    ASSERT_TRUE(LevelContext::End()) << "ended without the checker's release";
    ASSERT_NE(LevelContext::Begin({}), nullptr);
    EXPECT_FALSE(SpawnPointTriggerController::IsSetup());
    EXPECT_TRUE(SpawnPointTriggerController::AllTriggers().empty());
    EXPECT_EQ(SpawnPointTriggerController::OnAreaEnter().Count(), 0);
    EXPECT_EQ(SpawnPointTriggerController::OnAreaExit().Count(), 0);
    SpawnPointTriggerController::Setup();
    SpawnPointTriggerController::RefireTriggers();
    Frames(2);
    EXPECT_EQ(heard, 0) << "the last level's trigger and subscriber are not this one's";
    SpawnPointTriggerController::Release();
    ASSERT_TRUE(LevelContext::End());
}
}  // namespace
