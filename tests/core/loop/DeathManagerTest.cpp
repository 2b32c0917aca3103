/*
 * Follows a unit's death from StartDeath to the callback that hands the unit back. Starting a
 * death settles the kill count and booster drop at once, then the corpse lies still, sinks and is
 * returned by later frames. The fixture puts fakes into the static slots for the level, the loot
 * and the player's boss, and Step drives the frames. As the manager, the loop and those slots are
 * all static, each test sets them up and takes them down in a fixed order. Several tests end the
 * manager while corpses are still pending.
 */
#include "core/loop/DeathManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/CVRandom.h"
#include "level/flow/ILevelManager.h"
#include "level/flow/ILootController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "player/ILevelUtil.h"
#include "support/GameFixture.h"
#include "support/UnitFakes.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Tasks::DeathManager;
using Corvane::Gameplay::Unit::Teams;
using Corvane::Gameplay::Unit::Components::IUnitComponent;
using TestSupport::FakeUnit;

namespace {

// One object stands behind three interfaces, so a test can set the drop limit and power-up and
// read the collected count and spawn positions in one place.
struct FakeLevel final : Corvane::Gameplay::Level::ILevelManager, Corvane::Gameplay::Level::ILootController, Corvane::Players::ILevelUtil {
    int collected = 0;
    bool lootPowerUp = false;
    int maxDrop = 10;
    std::vector<Platform::Vector3> spawnedAt;

    int CollectedBoosters() const override { return collected; }
    void SetCollectedBoosters(int count) override { collected = count; }
    bool HasLootPowerUp() const override { return lootPowerUp; }
    void SpawnLoot(const Platform::Vector3& position, const Platform::Quaternion&) override { spawnedAt.push_back(position); }
    int GetMaxBoosterDrop() const override { return maxDrop; }
};

// Setting boss to null represents a game without a player-controlled boss; a unit dying then is
// not counted as a kill.
struct FakeBossSource final : Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource {
    IUnitComponent* boss = nullptr;
    IUnitComponent* PlayerControlledBossUnit() const override { return boss; }
};

class DeathManagerTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed seed gives the same sequence of random numbers on each run.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(1234);
        GameLoopManager::Setup();
        // The loop component must exist before frames are stepped, and the death manager is set up
        // after the loop it depends on for its updates.
        Platform::GameObject::Create("loop")->AddComponent<GameLoopManager>();
        DeathManager::Setup();
        // The slots are optionals so that they can be filled here and emptied in TearDown at a
        // chosen moment, instead of lasting as long as the fixture object.
        levelManagerSlot.emplace(Corvane::Gameplay::Level::ILevelManager::Current, &level);
        lootSlot.emplace(Corvane::Gameplay::Level::ILootController::Current, &level);
        levelUtilSlot.emplace(Corvane::Players::ILevelUtil::Current, &level);
        bossSourceSlot.emplace(Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource::Current, &bossSource);
        bossSource.boss = &boss;
    }
    // Undoes SetUp in reverse, releasing the manager while the fakes are still in their slots. The
    // time scale is static and is put back here, so a test that fails while paused does not freeze
    // the next one.
    void TearDown() override {
        DeathManager::Release();
        GameLoopManager::Release();
        bossSourceSlot.reset();
        levelUtilSlot.reset();
        lootSlot.reset();
        levelManagerSlot.reset();
        Platform::Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }

    Platform::Transform* Body(Platform::Vector3 at = {}) {
        auto* go = Platform::GameObject::Create("corpse");
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    }
    // The callback appends to returned, so the vector shows which units came back and in what
    // order. It captures the fixture and must not run after the test.
    DeathManager::DeathEndAction Record() {
        return [this](IUnitComponent* unit) { returned.push_back(unit); };
    }

    TestSupport::FakeUnitRegister units;
    FakeLevel level;
    FakeBossSource bossSource;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Level::ILevelManager*>> levelManagerSlot;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Level::ILootController*>> lootSlot;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::ILevelUtil*>> levelUtilSlot;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::Controllers::IPlayerControlledBossSource*>> bossSourceSlot;
    // The boss belongs to the player's team, which makes heroes its enemies and minions its own
    // side.
    FakeUnit boss{1, "boss", Teams::PlayerTeam};
    std::vector<IUnitComponent*> returned;
};

TEST_F(DeathManagerTest, CorpseLiesStillSinksFifteenUnitsAndIsHandedBackTheFrameAfterSixSeconds) {
    FakeUnit hero(2, "hero", Teams::HeroesTeam);
    Platform::Transform* body = Body({4, 0, 2});
    DeathManager::StartDeath(&hero, body, Record());
    // A pooled instance is taken as soon as the death starts, before any frame has run.
    EXPECT_EQ(DeathManager::InstancesPool()->FreeCount(), DeathManager::PoolCapacity - 1);

    Step(12, 0.25f);  // 3 s: still
    EXPECT_FLOAT_EQ(body->Position().y, 0.0f);
    // Sinking covers 15 units in the 3 seconds after the still phase, which is 5 units a second,
    // or 1.25 for a frame of 0.25 s.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(body->Position().y, -1.25f);
    Step(11, 0.25f);  // 6 s: the last sinking frame, now finished
    EXPECT_FLOAT_EQ(body->Position().y, -15.0f);
    EXPECT_TRUE(returned.empty());
    EXPECT_TRUE(body->GetGameObject()->ActiveSelf());
    // Frame 24 finishes the movement and frame 25 hands the unit back, hides the body and frees
    // the pooled instance. Other tests step 25 frames for this reason.
    Step(1, 0.25f);
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0], &hero);
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(body->Position().y, -15.0f);
    EXPECT_FLOAT_EQ(body->Position().x, 4.0f);
    EXPECT_EQ(DeathManager::CorpseCount(), 0u);
    EXPECT_EQ(DeathManager::InstancesPool()->FreeCount(), DeathManager::PoolCapacity);
}

// The corpse removal grants through the handler the composition root installs; without one a death
// grants nothing and the corpse still goes its way.
TEST_F(DeathManagerTest, WithoutAKillRewardHandlerADeathGrantsNothingAndTheCorpseStillReturns) {
    // The handler is static, so it is remembered here and put back below. The second death then
    // proves that rewards work again.
    auto* installed = DeathManager::KillRewardHandler();
    ASSERT_NE(installed, nullptr);
    DeathManager::SetKillRewardHandler(nullptr);
    FakeUnit hero(2, "hero", Teams::HeroesTeam);
    DeathManager::StartDeath(&hero, Body(), Record());
    EXPECT_EQ(units.EnemiesKilledByPlayer(), 0);
    Step(25, 0.25f);
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0], &hero);
    DeathManager::SetKillRewardHandler(installed);
    DeathManager::StartDeath(&hero, Body(), Record());
    EXPECT_EQ(units.EnemiesKilledByPlayer(), 1);
}

TEST_F(DeathManagerTest, KillsCountOnlyEnemiesOfThePlayersBoss) {
    // The hero and the unit without a team count as enemies of the boss while the minion does not,
    // which gives 2.
    FakeUnit hero(2, "hero", Teams::HeroesTeam), minion(3, "minion", Teams::PlayerTeam), nobody(4, "none", Teams::None);
    DeathManager::StartDeath(&hero, Body(), Record());
    DeathManager::StartDeath(&minion, Body(), Record());
    DeathManager::StartDeath(&nobody, Body(), Record());  // the empty team counts as an enemy
    EXPECT_EQ(units.EnemiesKilledByPlayer(), 2);
    // Without a boss there is no side to compare with, so the same hero no longer raises the
    // count.
    bossSource.boss = nullptr;
    DeathManager::StartDeath(&hero, Body(), Record());
    EXPECT_EQ(units.EnemiesKilledByPlayer(), 2);
}

TEST_F(DeathManagerTest, BoosterDrops) {
    struct Case {
        const char* name;
        int max;
        bool powerUp;
        float firstChance, secondChance;
        int expectedDrops;
    };
    const Case cases[] = {
        {"power-up guarantees the first drop, the second rolls", 5, true, 0.0f, 0.0f, 1},
        {"no power-up: chance 0 never drops", 5, false, 0.0f, 0.0f, 0},
        {"chance 1 always drops", 5, false, 1.0f, 1.0f, 2},
        {"the limit stops the drops", 1, false, 1.0f, 1.0f, 1},
        {"a limit of 0 drops nothing", 0, true, 1.0f, 1.0f, 0},
    };
    // In the first case both chances are 0: the power-up still grants the drop while nothing has
    // been collected, and the second death then rolls against 0 and gets nothing, so 1 is
    // expected. With a limit of 1 the first death fills it, and the second drops nothing despite
    // its chance of 1.
    for (const auto& c : cases) {
        // Assigning a fresh value resets the fake but keeps its address, so the pointers in the
        // three slots stay valid.
        level = FakeLevel{};
        level.maxDrop = c.max;
        level.lootPowerUp = c.powerUp;
        // These units go out of scope at the end of each round while their corpses are still
        // pending. That works only because this test steps no frames; a Step added later would
        // hand back units that no longer exist.
        FakeUnit first(10, "a", Teams::HeroesTeam, c.firstChance), second(11, "b", Teams::PlayerTeam, c.secondChance);
        DeathManager::StartDeath(&first, Body({1, 2, 3}), Record());
        DeathManager::StartDeath(&second, Body({1, 2, 3}), Record());  // own team: the loot rule still applies
        EXPECT_EQ(level.collected, c.expectedDrops) << c.name;
        ASSERT_EQ(level.spawnedAt.size(), static_cast<std::size_t>(c.expectedDrops)) << c.name;
        if (c.expectedDrops > 0) {
            EXPECT_EQ(level.spawnedAt[0], Platform::Vector3(1, 2, 3));
        }
    }
    // Outside a level nothing drops and nothing fails: a unit that would surely drop inside one
    // (chance 1, power-up, room under the limit) drops nothing, and its corpse still sinks.
    level = FakeLevel{};
    level.maxDrop = 5;
    level.lootPowerUp = true;
    // Only the level manager is taken away; the loot controller stays in place, so its spawnedAt
    // list would record a drop. The slot is local and ends before TearDown empties the outer ones.
    Corvane::Util::ScopedSlot outsideALevel(Corvane::Gameplay::Level::ILevelManager::Current, nullptr);
    Platform::LogSink::Clear();
    // Corpses from the table above are still lying, so the check compares with the earlier count,
    // not with 1.
    const std::size_t corpses = DeathManager::CorpseCount();
    FakeUnit third(12, "c", Teams::HeroesTeam, 1.0f);
    DeathManager::StartDeath(&third, Body(), Record());
    EXPECT_EQ(level.collected, 0);
    EXPECT_TRUE(level.spawnedAt.empty());
    EXPECT_EQ(DeathManager::CorpseCount(), corpses + 1);
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
}

TEST_F(DeathManagerTest, PausedTimeFreezesCorpses) {
    FakeUnit hero(2, "hero", Teams::HeroesTeam);
    Platform::Time::timeScale = 0.0f;
    DeathManager::StartDeath(&hero, Body(), Record());
    // 100 frames of 0.25 s would be ample for a whole death, but at time scale 0 none of it
    // counts. After resuming, the corpse still needs its full 25 frames.
    Step(100, 0.25f);
    EXPECT_TRUE(returned.empty());
    Platform::Time::timeScale = 1.0f;
    Step(25, 0.25f);
    EXPECT_EQ(returned.size(), 1u);
}

TEST_F(DeathManagerTest, MoreCorpsesThanThePoolHoldsAllFinish) {
    // Each unit is held by pointer so that its address stays the same while the vector grows; the
    // manager keeps that address until the callback.
    std::vector<std::unique_ptr<FakeUnit>> dead;
    for (int i = 0; i < DeathManager::PoolCapacity + 5; ++i) {
        dead.push_back(std::make_unique<FakeUnit>(100 + i, "hero", Teams::HeroesTeam));
        DeathManager::StartDeath(dead.back().get(), Body(), Record());
    }
    Step(25, 0.25f);
    EXPECT_EQ(returned.size(), dead.size());
    EXPECT_EQ(returned.front(), dead.front().get());  // in order of death
}

TEST_F(DeathManagerTest, ReleaseAbandonsCorpsesAndLaterDeathsAreHandedBackAtOnce) {
    FakeUnit hero(2, "hero", Teams::HeroesTeam);
    DeathManager::StartDeath(&hero, Body(), Record());
    DeathManager::Release();
    // 30 frames exceed the 25 a death needs, so an empty result means the callback was dropped,
    // not merely delayed.
    Step(30, 0.25f);
    EXPECT_TRUE(returned.empty());

    // No frame is stepped before the check: without a manager the unit is returned from within
    // StartDeath itself, and an error is logged. The caller therefore gets its unit back either
    // way.
    DeathManager::StartDeath(&hero, Body(), Record());
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "not set up"));
    DeathManager::Setup();
    DeathManager::StartDeath(&hero, nullptr, Record());  // no body to sink
    EXPECT_EQ(returned.size(), 2u);
    EXPECT_EQ(units.EnemiesKilledByPlayer(), 1);  // only the death before the release counted
}

TEST_F(DeathManagerTest, ADestroyedBodyIsDroppedAndACallbackMayReleaseTheManager) {
    FakeUnit a(2, "a", Teams::HeroesTeam), b(3, "b", Teams::HeroesTeam), c(4, "c", Teams::HeroesTeam);
    Platform::Transform* gone = Body();
    DeathManager::StartDeath(&a, gone, Record());
    // The release happens while the manager is walking its corpses, so the walk must cope with
    // losing its own state in the middle of a callback.
    DeathManager::StartDeath(&b, Body(), [this](IUnitComponent* unit) {
        returned.push_back(unit);
        DeathManager::Release();  // the level ends from inside the walk
    });
    DeathManager::StartDeath(&c, Body(), Record());
    Platform::Object::Destroy(gone->GetGameObject());
    Step(30, 0.25f);
    // Only b comes back: a is dropped with a warning because its body is gone, and c is abandoned
    // by the release made in b's callback.
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0], &b);
    EXPECT_FALSE(DeathManager::IsSetUp());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "destroyed before its death ended"));
}

TEST_F(DeathManagerTest, ReleaseFromAnEarlierObjectOfTheSamePassIsSafe) {
    // The level ends from an object walked before the manager in the same frame pass.
    struct Releaser final : Corvane::Gameplay::GameLoop::IUpdatable {
        bool registered = false;
        bool RegisteredOnUpdate() const override { return registered; }
        void SetRegisteredOnUpdate(bool value) override { registered = value; }
        void OnUpdate() override {
            DeathManager::Release();
            // The object removes itself after one frame. Otherwise it would also release the
            // manager that is set up again below, and the loop would keep a pointer to a local
            // object after the test.
            GameLoopManager::UnregisterUpdate(this);
        }
    } releaser;
    // The fixture has already set the manager up, so it is released and set up again after the
    // registration. This puts the releasing object ahead of it in the frame pass.
    DeathManager::Release();
    GameLoopManager::RegisterUpdate(&releaser);
    DeathManager::Setup();
    FakeUnit hero(2, "hero", Teams::HeroesTeam);
    DeathManager::StartDeath(&hero, Body(), Record());
    Step(2, 0.25f);
    EXPECT_FALSE(DeathManager::IsSetUp());
    EXPECT_TRUE(returned.empty());
    // A fresh setup after such a release must work fully, with a new death running through to its
    // callback.
    DeathManager::Setup();
    DeathManager::StartDeath(&hero, Body(), Record());
    Step(26, 0.25f);
    EXPECT_EQ(returned.size(), 1u);
}

}  // namespace
