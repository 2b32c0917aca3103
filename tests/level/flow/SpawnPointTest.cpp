/*
 * Spawn points are driven here through SpawnPointUtil, with a recording controller standing in for
 * the one that builds units. A request made with TrySpawn either produces a unit at once, listed
 * in the point's SpawnedEntities, or waits in a queue when the enemy limit is reached. Kill and
 * Recycle then end units, and the tests read what this did to the point's list, its kill count and
 * the queue. The queue, the unit register and the target level are reached through static
 * functions, so they are shared state rather than members of one point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/ISpawnCutscenes.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "support/SpawnLevelFixture.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::Unit::Teams;
using Corvane::Gameplay::Unit::UnitRegister;
using TestSupport::RecordingSpawnController;

class SpawnPointTest : public TestSupport::SpawnLevelFixture {};

// The queue holds requests, not points, so First, Second, First stays three entries. Three deaths
// then serve them in that same order, one request for each freed place.
TEST_F(SpawnPointTest, AtTheLimitRequestsQueueAndEachEnemyDeathServesTheOldest) {
    FillEnemies(20);
    auto* first = MakePoint("First", heroTemplate);
    auto* second = MakePoint("Second", heroTemplate);
    // FillEnemies spawns through the same controller, so its units are already in Spawned and only
    // the growth from here on counts.
    const auto before = controller->Spawned.size();

    SpawnPointUtil::TrySpawn(*first);
    SpawnPointUtil::TrySpawn(*second);
    SpawnPointUtil::TrySpawn(*first);
    EXPECT_EQ(controller->Spawned.size(), before) << "no room: all three wait";
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 3u);
    EXPECT_TRUE(SpawnPointUtil::DrainHandlerRegistered());

    // Spawned keeps dead units, which is why the indexes 0, 1 and 2 name three different filler
    // enemies across the three kills.
    RecordingSpawnController::Kill(*controller->Spawned[0]);
    EXPECT_EQ(first->SpawnedEntities.size(), 1u) << "the oldest request is served first";
    // One enemy went and one came, so the count is 20 again before Kill returns. No Step is needed
    // for the queue to be served.
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 20);
    RecordingSpawnController::Kill(*controller->Spawned[1]);
    EXPECT_EQ(second->SpawnedEntities.size(), 1u);
    RecordingSpawnController::Kill(*controller->Spawned[2]);
    EXPECT_EQ(first->SpawnedEntities.size(), 2u) << "the same point queued twice spawns twice";
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 0u);
    EXPECT_FALSE(SpawnPointUtil::DrainHandlerRegistered()) << "an empty queue listens no more";
}

TEST_F(SpawnPointTest, AnAllyLeavingServesNoQueuedRequest) {
    FillEnemies(20);
    auto* allies = MakePoint("Allies", minionTemplate);
    allies->BaseConfig.SpawnPlayerAlly = true;
    SpawnPointUtil::TrySpawn(*allies);
    ASSERT_EQ(allies->SpawnedEntities.size(), 1u) << "allies are never held back";
    auto* waiting = MakePoint("Waiting", heroTemplate);
    SpawnPointUtil::TrySpawn(*waiting);

    // The waiting point has spawned nothing, so the last unit is still the ally. Its death frees
    // no enemy place and the request must stay queued.
    RecordingSpawnController::Kill(*Last());
    EXPECT_TRUE(waiting->SpawnedEntities.empty());
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 1u);
}

TEST_F(SpawnPointTest, WhoSpawnsAboveTheLimit) {
    struct Case {
        const char* name;
        bool ally;
        bool overrideLimit;
        bool spawns;
    } cases[] = {{"plain", false, false, false}, {"ally", true, false, true}, {"override", false, true, true}};
    // One more than the 20 that already hold requests back in the first test, so the exemptions
    // are tried past the limit and not just at it.
    FillEnemies(21);
    for (const auto& c : cases) {
        auto* point = MakePoint(c.name, heroTemplate);
        point->BaseConfig.SpawnPlayerAlly = c.ally;
        point->BaseConfig.Options.OverrideUnitLimit = c.overrideLimit;
        SpawnPointUtil::TrySpawn(*point);
        EXPECT_EQ(point->SpawnedEntities.size(), c.spawns ? 1u : 0u) << c.name;
    }
}

// A target of -1 leaves the level to the point's own options, here 4. Zero is raised to 1, and 37
// is taken as it is, for spawns and summons alike.
TEST_F(SpawnPointTest, TheDifficultyTargetSetsTheLevelOfEverySpawnAndSummon) {
    struct Case {
        int target;
        int level;
    } cases[] = {{-1, 4}, {0, 1}, {37, 37}};
    auto* point = MakePoint("Point", heroTemplate, {3, 0, 5});
    point->BaseConfig.Options.Level = 4;
    for (const auto& c : cases) {
        UnitLevelController::TargetLevelToSpawn() = c.target;
        SpawnPointUtil::TrySpawn(*point);
        EXPECT_EQ(controller->Options.back().Level, c.level) << "target " << c.target;
        SpawnPointUtil::SummonAtPosition(point->BaseConfig, {1, 0, 1}, Platform::Quaternion::identity);
        EXPECT_EQ(controller->Options.back().Level, c.level) << "summoned, target " << c.target;
    }
    // The target is static and would carry over into later tests, so it goes back to the value
    // that means no target.
    UnitLevelController::TargetLevelToSpawn() = -1;
    EXPECT_EQ(controller->Options.front().Position, Platform::Vector3(3, 0, 5)) << "radius 0 spawns on the point";
    // Six units were made, three by TrySpawn and three by SummonAtPosition. Only the first three
    // are listed, because a summon gets the configuration and not the point.
    EXPECT_EQ(point->SpawnedEntities.size(), 3u) << "summons are not the point's";
}

TEST_F(SpawnPointTest, ARadiusPlacesUnitsOnTheGroundWithinIt) {
    auto* point = MakePoint("Point", heroTemplate, {10, 2, 10});
    point->BaseConfig.SpawnRadius = 3.0f;
    for (int i = 0; i < 20; ++i) SpawnPointUtil::TrySpawn(*point);
    for (const auto& options : controller->Options) {
        EXPECT_FLOAT_EQ(options.Position.y, 2.0f);
        // The small margin allows for float rounding on a unit placed right at the edge of the
        // radius.
        EXPECT_LE(Platform::Vector3::Distance(options.Position, {10, 2, 10}), 3.0f + 1e-4f);
    }
}

TEST_F(SpawnPointTest, ADeathUpdatesThePointBeforeTheRegisterRemovesTheUnit) {
    auto* point = MakePoint("Point", heroTemplate);
    SpawnPointUtil::TrySpawn(*point);
    SpawnPointUtil::TrySpawn(*point);
    auto* dying = controller->Spawned[0];
    // Neither 99 nor -1 can come out of the listener, so the checks below also fail if it is never
    // called.
    std::size_t listedAtRemoval = 99;
    int killedAtRemoval = -1;
    auto onRemoved = [&](Unit::Components::IUnitComponent*) {
        listedAtRemoval = point->SpawnedEntities.size();
        killedAtRemoval = point->EntitiesKilled;
    };
    UnitRegister::OnUnitRemoved().Register(&onRemoved);
    RecordingSpawnController::Kill(*dying);
    // The register holds the address of a local lambda, so it has to be taken off before the test
    // returns.
    UnitRegister::StopHearingRemoved(&onRemoved);
    EXPECT_EQ(listedAtRemoval, 1u);
    EXPECT_EQ(killedAtRemoval, 1);
    EXPECT_EQ(point->SpawnedEntities.front(), controller->Spawned[1]);
}

TEST_F(SpawnPointTest, OnSpawnCallsTheLatestListenerFirstAndSeesTheUnitListed) {
    auto* point = MakePoint("Point", heroTemplate);
    std::vector<std::string> calls;
    auto older = [&](SpawnPoint* p, Unit::IEntity* unit) {
        calls.push_back("older");
        // The unit must already be at the back of the list when listeners run, so a listener may
        // rely on finding it there.
        EXPECT_EQ(p->SpawnedEntities.back(), unit);
    };
    auto newer = [&](SpawnPoint*, Unit::IEntity*) { calls.push_back("newer"); };
    point->OnSpawn.Register(&older);
    point->OnSpawn.Register(&newer);
    SpawnPointUtil::TrySpawn(*point);
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));
}

// Joins name and index into one string, so a single comparison such as "OgreIntro#2" checks both
// arguments.
struct RecordingCutscenes final : ISpawnCutscenes {
    std::vector<std::string> played;
    void PlayCutsceneIfNeverPlayed(Platform::GameObject*, Platform::GameObject*, const std::string& name, int index) override {
        played.push_back(name + "#" + std::to_string(index));
    }
};

TEST_F(SpawnPointTest, AFlaggedSpawnAsksForItsCutscene) {
    RecordingCutscenes cutscenes;
    Corvane::Util::ScopedSlot cutscenesSlot(ISpawnCutscenes::Current, &cutscenes);
    auto* point = MakePoint("Point", heroTemplate);
    point->BaseConfig.Options.TriggerCutscenes = true;
    point->BaseConfig.Options.CutsceneUniqueName = "OgreIntro";
    point->BaseConfig.Options.CutsceneIndex = 2;
    SpawnPointUtil::TrySpawn(*point);
    cutscenesSlot.Restore();
    EXPECT_EQ(cutscenes.played, (std::vector<std::string>{"OgreIntro#2"}));
}

// Mends.

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a spawn point without a unit template, or of
// a kind no controller takes".
TEST_F(SpawnPointTest, NoUnitTemplateOrNoControllerSpawnsNothingAndSaysSo) {
    auto* empty = MakePoint("Empty", nullptr);
    SpawnPointUtil::TrySpawn(*empty);
    auto* orphan = MakePoint("Orphan", heroTemplate);
    // The template is valid here. What fails is the lookup of a controller for this type, a
    // different refusal from the missing template above, with its own log message.
    orphan->BaseConfig.SpawnerType = Unit::EntityControllerType::BallController;
    SpawnPointUtil::TrySpawn(*orphan);
    EXPECT_TRUE(controller->Spawned.empty());
    EXPECT_TRUE(empty->SpawnedEntities.empty());
    EXPECT_TRUE(orphan->SpawnedEntities.empty());
    EXPECT_TRUE(Platform::LogSink::Contains("no unit to spawn"));
    EXPECT_TRUE(Platform::LogSink::Contains("no controller of type"));
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a unit of a spawn point that leaves without
// dying".
TEST_F(SpawnPointTest, AUnitLeavingWithoutDyingIsUnlistedWithoutAKill) {
    auto* point = MakePoint("Point", heroTemplate);
    SpawnPointUtil::TrySpawn(*point);
    auto* unit = Last();
    RecordingSpawnController::Recycle(*unit);
    EXPECT_TRUE(point->SpawnedEntities.empty()) << "a recycled unit is not the point's any more";
    EXPECT_EQ(point->EntitiesKilled, 0);
    // Its next life's death is not this point's.
    unit->Components.Unit.GetOnDeathCallback().Call(&unit->Components.Unit);
    // Had the point's handler stayed on the recycled unit, the call made by hand above would have
    // raised this to 1.
    EXPECT_EQ(point->EntitiesKilled, 0);
}

TEST_F(SpawnPointTest, ADestroyedPointLeavesNoHandlerOnItsUnitsAndNoQueuedTurn) {
    auto* point = MakePoint("Point", heroTemplate);
    SpawnPointUtil::TrySpawn(*point);
    auto* unit = Last();
    Platform::Object::Destroy(point->GetGameObject());
    Step();
    // An action built afresh from the same target and method compares equal to the registered one,
    // so the handler can be looked up without keeping the original object.
    EXPECT_FALSE(unit->Components.Unit.GetOnDeathCallback().IsRegisterd(
        Callbacks::Action<Unit::Components::IUnitComponent*>(point, &SpawnPoint::OnSpawnedEntityDeath)))
        << "the point took its death handler off";
    RecordingSpawnController::Kill(*unit);  // must not reach the freed point (AddressSanitizer)

    FillEnemies(20);
    auto* doomed = MakePoint("Doomed", heroTemplate);
    auto* waiting = MakePoint("Waiting", heroTemplate);
    SpawnPointUtil::TrySpawn(*doomed);
    SpawnPointUtil::TrySpawn(*waiting);
    Platform::Object::Destroy(doomed->GetGameObject());
    Step();
    // Index 0 is the first point's unit, already killed above, so index 1 is the first filler
    // enemy. Its death frees the single place that the two queued requests were waiting for.
    RecordingSpawnController::Kill(*controller->Spawned[1]);
    EXPECT_EQ(waiting->SpawnedEntities.size(), 1u) << "the gone point's turn passes to the next";
}

}  // namespace

// A level's spawner is a copy of its template: each copied point's units must report their deaths to the copy that
// spawned them, never to the point it was copied from (which may be gone by then).
TEST_F(SpawnPointTest, ACopiedPointRegistersItsOwnDeathHandlerOnItsUnits) {
    auto* original = MakePoint("Original", heroTemplate);
    SpawnPointUtil::TrySpawn(*original);
    auto* copy = Platform::Object::Instantiate(original->GetGameObject())->GetComponent<SpawnPoint>();
    ASSERT_NE(copy, nullptr);
    SpawnPointUtil::TrySpawn(*copy);
    auto* unit = Last();
    const Callbacks::Action<Unit::Components::IUnitComponent*> own(copy, &SpawnPoint::OnSpawnedEntityDeath);
    // A plain member copy of the handler would still be bound to the original point, so the copy
    // has to bind its own.
    EXPECT_EQ(copy->OnSpawnedEntityDeathMethod, own);
    EXPECT_TRUE(unit->Components.Unit.GetOnDeathCallback().IsRegisterd(own));
    EXPECT_FALSE(unit->Components.Unit.GetOnDeathCallback().IsRegisterd(original->OnSpawnedEntityDeathMethod));

    Platform::Object::Destroy(original->GetGameObject());
    Step();
    RecordingSpawnController::Kill(*unit);  // must not reach the freed original (AddressSanitizer)
    EXPECT_EQ(copy->EntitiesKilled, 1);
    // The original's unit was alive when the copy was made, yet only the copy's own unit was ever
    // in this list.
    EXPECT_TRUE(copy->SpawnedEntities.empty());
}
