/*
 * Checks the components that decide when a spawn point spawns: after a delay, by chance, after
 * deaths, at health changes, at a carrier's catch or at an objective's start and end. A kind is
 * added beside a point or on a holder, given its references and then driven by engine steps and by
 * events raised by hand. The results are read from the units the point has in SpawnedEntities,
 * which drops a unit when it is killed. The carry and objective fixtures add the boss source and
 * the objective registry those kinds listen to.
 */
#include <gtest/gtest.h>

#include "core/registry/ScopedSlot.h"
#include "level/flow/spawn/ChanceSpawnPoint.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/spawn/InfinitySpawnPoint.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"
#include "level/flow/spawn/ObjectiveSpawnPointController.h"
#include "level/flow/spawn/OnCarrySpawnPoint.h"
#include "level/flow/spawn/OnDeathSpawnPoint.h"
#include "level/flow/spawn/OnHealthChangeSpawnPoint.h"
#include "level/flow/spawn/OnHealthSpawnPoint.h"
#include "level/flow/spawn/SerialSpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "support/SpawnLevelFixture.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/CarrierComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

class SpawnPointKindsTest : public TestSupport::SpawnLevelFixture {
protected:
    static constexpr float Dt = 0.1f;
    // The argument is an absolute engine time, not a duration. The small tolerance keeps rounding
    // in the summed steps from adding a frame. From zero, 1.05 takes eleven steps and stops at
    // about 1.1 s.
    void RunUntil(float seconds) {
        while (Platform::Time::time() < seconds - 1e-3f) Step(1, Dt);
    }
    template <class Kind>
    Kind* AddKind(SpawnPoint* on) {
        // The point's object is active, so the kind wakes inside this call and its fields are set
        // afterwards. Tests that depend on those references step the engine before raising events.
        return on->GetGameObject()->AddComponent<Kind>();
    }
    static void Hit(TestMeleeUnit& unit, float damage) {
        // Goes through AttributeUtil so that the change is noticed by the kinds watching health,
        // which take it from there.
        Unit::AttributeUtil::AddAttributeCurrentValue(unit.Components.Attributes, Unit::AttributeType::Health, -damage);
    }
};

TEST_F(SpawnPointKindsTest, SerialAndChanceFireOnceAfterTheDelay) {
    struct Case {
        const char* name;
        bool chance;
        float spawnChance;
        std::size_t spawns;
    } cases[] = {{"serial", false, 0, 1}, {"chance 1 always", true, 1.0f, 1}, {"chance 0 never", true, 0.0f, 0}};
    // Collected in the order of the cases, so that a point and its expected count share one index.
    std::vector<SpawnPoint*> points;
    for (const auto& c : cases) {
        auto* point = MakePoint(c.name, heroTemplate);
        point->BaseConfig.Delay = 2.0f;
        if (c.chance) {
            auto* kind = AddKind<ChanceSpawnPoint>(point);
            kind->SpawnPointReference = point;
            kind->SpawnChance = c.spawnChance;
        } else {
            AddKind<SerialSpawnPoint>(point)->SpawnPointReference = point;
        }
        points.push_back(point);
    }
    RunUntil(1.9f);
    for (auto* p : points) EXPECT_TRUE(p->SpawnedEntities.empty());
    // Runs far beyond the 2 s delay, so a kind that repeated itself would show more than one unit.
    RunUntil(10.0f);
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i]->SpawnedEntities.size(), cases[i].spawns) << cases[i].name;
}

TEST_F(SpawnPointKindsTest, InfinityRespawnsCooldownSecondsAfterEachDeathWhoeverSpawnedTheUnit) {
    auto* point = MakePoint("Endless", heroTemplate);
    point->BaseConfig.Delay = 2.0f;
    auto* kind = AddKind<InfinitySpawnPoint>(point);
    kind->ThisSpawnPointReference = point;
    kind->Cooldown = 5.0f;
    RunUntil(1.9f);
    EXPECT_TRUE(point->SpawnedEntities.empty());
    RunUntil(2.1f);
    ASSERT_EQ(point->SpawnedEntities.size(), 1u) << "first unit at 2 s";

    // The first unit lives for 28 s without another one joining it: the kill below leaves the
    // point empty, so the cooldown starts at a death and not at a spawn.
    RunUntil(30.0f);
    RecordingSpawnController::Kill(*Last());
    // Killed at 30 s with a cooldown of 5 s, the unit is replaced at 35 s, so the point is still
    // empty one step earlier.
    RunUntil(34.9f);
    EXPECT_TRUE(point->SpawnedEntities.empty());
    RunUntil(35.1f);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u) << "next at 35 s";

    // Another driver's unit of the same point also chains a respawn when it dies.
    SpawnPointUtil::TrySpawn(*point);
    ASSERT_EQ(point->SpawnedEntities.size(), 2u);
    // One of two living units dies at about 35.1 s, and its replacement at about 40.1 s brings the
    // count back to two.
    RecordingSpawnController::Kill(*Last());
    RunUntil(40.2f);
    EXPECT_EQ(point->SpawnedEntities.size(), 2u);
}

TEST_F(SpawnPointKindsTest, OnDeathWithoutOnlyOnceSpawnsAfterEachWatchedDeathOneAtATime) {
    auto* watched = MakePoint("Watched", heroTemplate);
    auto* follower = MakePoint("Follower", heroTemplate);
    auto* kind = AddKind<OnDeathSpawnPoint>(follower);
    kind->ThisSpawnPointReference = follower;
    kind->UnitToWaitDeathSpawnPoint = watched;
    // After a watched death the kind takes up the next unit of the watched point, so the same kind
    // can spawn again and again.
    kind->OnlyOnce = false;
    Step();
    SpawnPointUtil::TrySpawn(*watched);
    auto* first = Last();
    SpawnPointUtil::TrySpawn(*watched);  // spawned while the first is watched: not watched
    auto* unwatched = Last();
    // Killing the unwatched unit first shows that the kind follows a certain unit and not just
    // deaths at the point.
    RecordingSpawnController::Kill(*unwatched);
    EXPECT_TRUE(follower->SpawnedEntities.empty());
    RecordingSpawnController::Kill(*first);
    EXPECT_EQ(follower->SpawnedEntities.size(), 1u);
    // Two more lives of the watched point give two more spawns, three in all, although the earlier
    // followers are still alive.
    for (int i = 0; i < 2; ++i) {
        SpawnPointUtil::TrySpawn(*watched);
        RecordingSpawnController::Kill(*Last());
    }
    EXPECT_EQ(follower->SpawnedEntities.size(), 3u);
}

TEST_F(SpawnPointKindsTest, OnHealthFiresOnceAtOrBelowTheShareAlsoAtOnce) {
    auto* heroes = MakePoint("Heroes", heroTemplate);
    SpawnPointUtil::TrySpawn(*heroes);
    auto* hero = Last();
    // Takes 60 percent of the default health and leaves 40, below the threshold of 50, before the
    // kind is even added.
    Hit(*hero, hero->Components.Alive.Health.DefaultValue * 0.6f);  // already below half when found
    auto* reinforcements = MakePoint("Reinforcements", heroTemplate);
    auto* kind = AddKind<OnHealthSpawnPoint>(reinforcements);
    kind->SpawnPointReference = reinforcements;
    kind->HeroSpawnPointReference = heroes;
    kind->HealthToSpawn = 50.0f;
    // No hit happens in between, so the spawn comes from the kind checking the health of the unit
    // it finds.
    Step();
    EXPECT_EQ(reinforcements->SpawnedEntities.size(), 1u);
    Hit(*hero, 1.0f);
    EXPECT_EQ(reinforcements->SpawnedEntities.size(), 1u) << "once per level";
}

TEST_F(SpawnPointKindsTest, OnHealthChangeSpawnsAtMostOncePerIntervalAndStopsAtTheWatchedDeath) {
    auto* watchedPoint = MakePoint("Totem", heroTemplate);
    SpawnPointUtil::TrySpawn(*watchedPoint);
    auto* totem = Last();
    auto* adds = MakePoint("Adds", heroTemplate);
    auto* kind = AddKind<OnHealthChangeSpawnPoint>(adds);
    kind->SpawnPointReferenceThis = adds;
    kind->SpawnPointReferenceOnHealth = watchedPoint;
    // The first spawn comes at about 0.1 s, so hits during the following second fall into the
    // interval. The one at 3.5 s lies after it and spawns again.
    kind->IntervalTime = 3.0f;
    Step(1, Dt);
    EXPECT_EQ(adds->SpawnedEntities.size(), 1u) << "watching starts with a spawn";
    for (int i = 0; i < 10; ++i) {
        Hit(*totem, 1.0f);
        Step(1, Dt);
    }
    EXPECT_EQ(adds->SpawnedEntities.size(), 1u) << "a burst inside the interval is dropped";
    RunUntil(3.5f);
    Hit(*totem, 1.0f);
    EXPECT_EQ(adds->SpawnedEntities.size(), 2u);

    RecordingSpawnController::Kill(*totem);
    // The second spawn was at about 3.5 s, so its interval is over by 6.5 s. A missing spawn at 8
    // s can then be due only to the watching having ended.
    RunUntil(8.0f);
    // The unit's next life (the pool hands it out again) must not drive the kind.
    totem->Components.Alive.Health.CurrentValue = totem->Components.Alive.Health.DefaultValue;
    Hit(*totem, 1.0f);
    EXPECT_EQ(adds->SpawnedEntities.size(), 2u);
}

TEST_F(SpawnPointKindsTest, DestroyedKindsLeaveNoTimerOrHandlerBehind) {
    auto* point = MakePoint("Endless", heroTemplate);
    point->BaseConfig.Delay = 1.0f;
    // The kinds live on their own object, so they can be destroyed while the point they drive
    // remains usable.
    auto* holder = Platform::GameObject::Create("Kinds");
    auto* infinity = holder->AddComponent<InfinitySpawnPoint>();
    infinity->ThisSpawnPointReference = point;
    infinity->Cooldown = 1.0f;
    auto* serial = holder->AddComponent<SerialSpawnPoint>();
    serial->SpawnPointReference = point;
    auto* onDeath = holder->AddComponent<OnDeathSpawnPoint>();
    onDeath->ThisSpawnPointReference = point;
    // Watches the very point it spawns at, so both the point's spawns and its units' deaths could
    // reach this kind.
    onDeath->UnitToWaitDeathSpawnPoint = point;
    RunUntil(1.05f);
    ASSERT_EQ(point->SpawnedEntities.size(), 2u) << "infinity and serial both fired";
    auto* unit = point->SpawnedEntities.front();

    Platform::Object::Destroy(holder);
    // Destroy takes effect at the end of a frame, so the kinds are gone only after this step.
    Step(1, Dt);
    RecordingSpawnController::Kill(*static_cast<TestMeleeUnit*>(unit));  // reaches no destroyed kind
    SpawnPointUtil::TrySpawn(*point);                                      // nor does the point's OnSpawn
    RunUntil(5.0f);
    // Two units, less the one killed, plus the one spawned by hand. A respawn left over from the 1
    // s cooldown would have made it three by now.
    EXPECT_EQ(point->SpawnedEntities.size(), 2u) << "no respawn from a gone kind";
}


// The player's boss for the carry kind: a unit of the player's team with a carrier.
struct CarryingBoss final : Unit::Controllers::IPlayerControlledBossSource {
    // Null until the fixture has spawned the boss, and the source then reports no unit.
    TestMeleeUnit* Unit = nullptr;
    Unit::Components::CarrierComponent Carrier;
    Unit::Components::IUnitComponent* PlayerControlledBossUnit() const override { return Unit != nullptr ? &Unit->Components.Unit : nullptr; }
    // Raises the carrier's catch event alone. Nothing is really picked up, so a test may report
    // the same unit as caught several times.
    void Catch(Unit::IEntity* e) { Carrier.OnCatchEntity.Call(e); }
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<Unit::Controllers::IPlayerControlledBossSource*> installed{Current, static_cast<Unit::Controllers::IPlayerControlledBossSource*>(this)};
};

class CarryKindTest : public SpawnPointKindsTest {
protected:
    void SetUp() override {
        SpawnPointKindsTest::SetUp();
        auto* bossPoint = MakePoint("Boss", minionTemplate);
        SpawnPointUtil::TrySpawn(*bossPoint);
        boss.Unit = Last();
        // The unit is given a reference to a carrier owned by the fixture, so boss has to outlive
        // the use of that unit.
        boss.Unit->AddEntityComponent(boss.Carrier);
        watched = MakePoint("Prisoner", heroTemplate);
        own = MakePoint("Rescuers", heroTemplate);
        // Keeps the unit limit out of these cases, so that a missing spawn comes from the kind's
        // own rules.
        own->BaseConfig.Options.OverrideUnitLimit = true;
    }
    void TearDown() override {
        // Clears the engine while the carrier is still a living member, because the boss's unit
        // and the kinds are tied to it.
        Platform::Engine::Reset();
        SpawnPointKindsTest::TearDown();
    }
    OnCarrySpawnPoint* Kind(bool onlyOnce) {
        // The kind needs a Step after this helper before it hears a catch, as it looks up its
        // watched unit once its fields are set.
        auto* kind = AddKind<OnCarrySpawnPoint>(own);
        kind->ThisSpawnPointReference = own;
        kind->UnitToWaitCarrySpawnPoint = watched;
        kind->OnlyOnce = onlyOnce;
        return kind;
    }
    TestMeleeUnit* SpawnWatched() {
        SpawnPointUtil::TrySpawn(*watched);
        return Last();
    }
    CarryingBoss boss;
    SpawnPoint* watched = nullptr;
    SpawnPoint* own = nullptr;
};

TEST_F(CarryKindTest, OnlyOnceSpawnsAtTheCatchOfTheWatchedUnitOnly) {
    Kind(true);
    Step();
    auto* stranger = MakePoint("Stranger", heroTemplate);
    SpawnPointUtil::TrySpawn(*stranger);
    TestMeleeUnit* other = Last();
    // The kind has no watched unit yet, and a catch now must neither spawn nor use up its single
    // spawn.
    boss.Catch(other);
    EXPECT_TRUE(own->SpawnedEntities.empty()) << "not armed before the watched point has a unit";
    TestMeleeUnit* prisoner = SpawnWatched();
    boss.Catch(other);
    EXPECT_TRUE(own->SpawnedEntities.empty()) << "another unit's catch is ignored";
    boss.Catch(prisoner);
    EXPECT_EQ(own->SpawnedEntities.size(), 1u);
    boss.Catch(prisoner);
    EXPECT_EQ(own->SpawnedEntities.size(), 1u) << "once";
}

TEST_F(CarryKindTest, WithoutOnlyOnceItSpawnsOnlyWhenItsPointIsEmptyAndRearmsAtTheNextUnit) {
    // Spawned before the kind is added, so the kind has to find a unit already standing at the
    // watched point.
    TestMeleeUnit* prisoner = SpawnWatched();
    SpawnPointUtil::TrySpawn(*own);
    TestMeleeUnit* rescuer = Last();
    Kind(false);
    Step();
    // Nothing spawns because the rescuer is alive, but the catch still counts: it disarms the
    // kind, so the same catch after the rescuer's death does nothing either.
    boss.Catch(prisoner);
    EXPECT_EQ(own->SpawnedEntities.size(), 1u) << "its own point still has a living unit";
    RecordingSpawnController::Kill(*rescuer);
    boss.Catch(prisoner);
    EXPECT_TRUE(own->SpawnedEntities.empty()) << "disarmed until the caught unit dies";
    // The caught unit's death does not arm the kind by itself. It only makes it ready to take the
    // next unit that the watched point spawns.
    RecordingSpawnController::Kill(*prisoner);
    boss.Catch(prisoner);
    EXPECT_TRUE(own->SpawnedEntities.empty()) << "waits for the watched point's next unit";
    TestMeleeUnit* next = SpawnWatched();
    boss.Catch(next);
    EXPECT_EQ(own->SpawnedEntities.size(), 1u);
}

TEST_F(CarryKindTest, AGoneKindHearsNoCatchAndNoDeath) {
    TestMeleeUnit* prisoner = SpawnWatched();
    auto* kind = Kind(false);
    Step();
    // Destroyed while armed for a living prisoner, the moment at which a leftover catch handler
    // would spawn.
    Platform::Object::DestroyImmediate(kind);
    boss.Catch(prisoner);
    EXPECT_TRUE(own->SpawnedEntities.empty());

    auto* again = Kind(false);
    Step();
    boss.Catch(prisoner);
    ASSERT_EQ(own->SpawnedEntities.size(), 1u);
    // Empties the kind's own point, so that a later spawn would not be held back by a living unit
    // and could be seen.
    RecordingSpawnController::Kill(*Last());
    Platform::Object::DestroyImmediate(again);  // while it watches the caught unit's death
    RecordingSpawnController::Kill(*prisoner);
    TestMeleeUnit* next = SpawnWatched();
    boss.Catch(next);
    EXPECT_TRUE(own->SpawnedEntities.empty()) << "nothing re-armed by a gone kind";
}

class ObjectiveKindTest : public SpawnPointKindsTest {
protected:
    void SetUp() override {
        SpawnPointKindsTest::SetUp();
        // The registry has to stand before a test adds an entry, because an entry joins while it
        // wakes.
        ObjectiveSpawnPointController::Setup();
    }
    void TearDown() override {
        ObjectiveSpawnPointController::Release();
        SpawnPointKindsTest::TearDown();
    }
};

TEST_F(ObjectiveKindTest, EntriesFireAtTheStartOrCompletionOfTheirObjective) {
    struct Case {
        const char* name;
        bool onlyOnce, onStart, onComplete;
        std::size_t spawns;
    } cases[] = {
        {"once at the start: the second start of the id does nothing", true, true, false, 1},
        {"at every start", false, true, false, 2},
        {"at the completion", true, false, true, 1},
        {"start and completion with once: the start only", true, true, true, 1},
        {"at every start and completion", false, true, true, 3},
    };
    std::vector<SpawnPoint*> points;
    for (const auto& c : cases) {
        auto* point = MakePoint(c.name, heroTemplate);
        point->BaseConfig.Delay = 1.0f;
        point->BaseConfig.Options.OverrideUnitLimit = true;
        auto* kind = AddKind<ObjectiveSpawnPoint>(point);
        kind->SpawnPointReference = point;
        kind->ObjectiveId = 4711;
        kind->OnlyOnce = c.onlyOnce;
        kind->OnObjectiveStarted = c.onStart;
        kind->OnObjectiveCompleted = c.onComplete;
        points.push_back(point);
    }
    // An id that no entry has. Had it counted, the repeating entries would show one spawn too
    // many.
    ObjectiveSpawnPointController::OnObjectiveAdded(99);
    ObjectiveSpawnPointController::OnObjectiveAdded(4711);
    RunUntil(0.5f);
    for (auto* p : points) EXPECT_TRUE(p->SpawnedEntities.empty()) << "waits its point's delay";
    ObjectiveSpawnPointController::OnObjectiveAdded(4711);
    ObjectiveSpawnPointController::OnObjectiveCompleted(4711);
    // The last events come at about 0.5 s and wait 1 s more, so by 3 s no spawn is outstanding.
    RunUntil(3.0f);
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i]->SpawnedEntities.size(), cases[i].spawns) << cases[i].name;
}

TEST_F(ObjectiveKindTest, TheConditionManagersStartsAndCompletionsReachTheEntries) {
    auto* point = MakePoint("Reinforcements", heroTemplate);
    point->BaseConfig.Options.OverrideUnitLimit = true;
    auto* kind = AddKind<ObjectiveSpawnPoint>(point);
    kind->SpawnPointReference = point;
    kind->ObjectiveId = 12;
    kind->OnlyOnce = false;
    // The start flag is left as it is by default, and the two spawns expected below show that it
    // is on.
    kind->OnObjectiveCompleted = true;
    LevelCondition condition;
    condition.Id = 12;
    LevelConditionManager* manager = LevelConditionManager::Instance();
    // Raises the manager's own events, so the path runs from there through the registry to the
    // entry and its point.
    manager->OnLevelConditionAdded.Call(&condition);
    manager->OnLevelConditionCompleted.Call(&condition);
    RunUntil(1.0f);
    EXPECT_EQ(point->SpawnedEntities.size(), 2u);
    // The entry itself stays alive. Releasing the registry is enough to cut it off from the
    // manager's events.
    ObjectiveSpawnPointController::Release();
    manager->OnLevelConditionAdded.Call(&condition);
    RunUntil(2.0f);
    EXPECT_EQ(point->SpawnedEntities.size(), 2u) << "a released registry hears nothing";
    // Set up again so that the fixture's teardown releases a registry that exists.
    ObjectiveSpawnPointController::Setup();
}

TEST_F(ObjectiveKindTest, AGoneEntryNeverSpawnsAndWithoutTheRegistryNothingJoins) {
    auto* point = MakePoint("Late", heroTemplate);
    point->BaseConfig.Delay = 1.0f;
    auto* kind = AddKind<ObjectiveSpawnPoint>(point);
    kind->SpawnPointReference = point;
    kind->ObjectiveId = 7;
    kind->OnlyOnce = false;
    // No step is needed here: the entry joined when it was added, and the start sets its 1 s timer
    // going.
    ObjectiveSpawnPointController::OnObjectiveAdded(7);
    Platform::Object::DestroyImmediate(kind);  // its timer is pending
    RunUntil(2.0f);
    // A second start after the entry has gone shows that it left the registry as well as losing
    // its timer.
    ObjectiveSpawnPointController::OnObjectiveAdded(7);
    RunUntil(4.0f);
    EXPECT_TRUE(point->SpawnedEntities.empty());
    EXPECT_EQ(ObjectiveSpawnPointController::Count(), 0u);

    ObjectiveSpawnPointController::Release();
    auto* orphan = AddKind<ObjectiveSpawnPoint>(point);
    // An entry that wakes without a registry is not kept for later. It stays out and leaves the
    // warning checked below.
    EXPECT_EQ(ObjectiveSpawnPointController::Count(), 0u);
    EXPECT_TRUE(Platform::LogSink::Contains("no objective spawn point registry")) << "the orphan warns";
    (void)orphan;
    ObjectiveSpawnPointController::Setup();
}

}  // namespace
