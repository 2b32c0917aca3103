#include <gtest/gtest.h>

#include "level/flow/spawn/ChanceSpawnPoint.h"
#include "level/flow/spawn/InfinitySpawnPoint.h"
#include "level/flow/spawn/OnDeathSpawnPoint.h"
#include "level/flow/spawn/OnHealthChangeSpawnPoint.h"
#include "level/flow/spawn/OnHealthSpawnPoint.h"
#include "level/flow/spawn/SerialSpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/SpawnLevelFixture.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

class SpawnPointKindsTest : public TestSupport::SpawnLevelFixture {
protected:
    static constexpr float Dt = 0.1f;
    void RunUntil(float seconds) {
        while (Platform::Time::time() < seconds - 1e-3f) Step(1, Dt);
    }
    template <class Kind>
    Kind* AddKind(SpawnPoint* on) {
        return on->GetGameObject()->AddComponent<Kind>();
    }
    static void Hit(TestMeleeUnit& unit, float damage) {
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

    RunUntil(30.0f);
    RecordingSpawnController::Kill(*Last());
    RunUntil(34.9f);
    EXPECT_TRUE(point->SpawnedEntities.empty());
    RunUntil(35.1f);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u) << "next at 35 s";

    // Another driver's unit of the same point also chains a respawn when it dies.
    SpawnPointUtil::TrySpawn(*point);
    ASSERT_EQ(point->SpawnedEntities.size(), 2u);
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
    kind->OnlyOnce = false;
    Step();
    SpawnPointUtil::TrySpawn(*watched);
    auto* first = Last();
    SpawnPointUtil::TrySpawn(*watched);  // spawned while the first is watched: not watched
    auto* unwatched = Last();
    RecordingSpawnController::Kill(*unwatched);
    EXPECT_TRUE(follower->SpawnedEntities.empty());
    RecordingSpawnController::Kill(*first);
    EXPECT_EQ(follower->SpawnedEntities.size(), 1u);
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
    Hit(*hero, hero->Components.Alive.Health.DefaultValue * 0.6f);  // already below half when found
    auto* reinforcements = MakePoint("Reinforcements", heroTemplate);
    auto* kind = AddKind<OnHealthSpawnPoint>(reinforcements);
    kind->SpawnPointReference = reinforcements;
    kind->HeroSpawnPointReference = heroes;
    kind->HealthToSpawn = 50.0f;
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
    RunUntil(8.0f);
    // The unit's next life (the pool hands it out again) must not drive the kind.
    totem->Components.Alive.Health.CurrentValue = totem->Components.Alive.Health.DefaultValue;
    Hit(*totem, 1.0f);
    EXPECT_EQ(adds->SpawnedEntities.size(), 2u);
}

TEST_F(SpawnPointKindsTest, DestroyedKindsLeaveNoTimerOrHandlerBehind) {
    auto* point = MakePoint("Endless", heroTemplate);
    point->BaseConfig.Delay = 1.0f;
    auto* holder = Platform::GameObject::Create("Kinds");
    auto* infinity = holder->AddComponent<InfinitySpawnPoint>();
    infinity->ThisSpawnPointReference = point;
    infinity->Cooldown = 1.0f;
    auto* serial = holder->AddComponent<SerialSpawnPoint>();
    serial->SpawnPointReference = point;
    auto* onDeath = holder->AddComponent<OnDeathSpawnPoint>();
    onDeath->ThisSpawnPointReference = point;
    onDeath->UnitToWaitDeathSpawnPoint = point;
    RunUntil(1.05f);
    ASSERT_EQ(point->SpawnedEntities.size(), 2u) << "infinity and serial both fired";
    auto* unit = point->SpawnedEntities.front();

    Platform::Object::Destroy(holder);
    Step(1, Dt);
    RecordingSpawnController::Kill(*static_cast<TestMeleeUnit*>(unit));  // reaches no destroyed kind
    SpawnPointUtil::TrySpawn(*point);                                      // nor does the point's OnSpawn
    RunUntil(5.0f);
    EXPECT_EQ(point->SpawnedEntities.size(), 2u) << "no respawn from a gone kind";
}

}  // namespace
