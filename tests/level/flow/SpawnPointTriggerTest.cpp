/*
 * Trigger areas are tested together with what listens to them: points that spawn on entry, points
 * that keep an area guarded, fire traps and mines. Box makes an area and Walker makes a unit able
 * to set it off. Step advances the frames in which SpawnPointTriggerController compares positions
 * with areas and raises enter and exit, and the listeners react to those events, often after a
 * delay. The controllers are static registries, so each test of the fixture sets them up first and
 * releases them afterwards. Step counts are chosen against durations in seconds, at about sixty
 * steps to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerConfig.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/TriggerDamage.h"
#include "level/flow/spawn/TriggerExplode.h"
#include "level/flow/spawn/TriggerStaySpawnPoint.h"
#include "level/flow/spawn/TriggerStaySpawnPointController.h"
#include "level/flow/spawn/TriggeredSpawnPoint.h"
#include "level/flow/spawn/TriggeredSpawnPointController.h"
#include "platform/engine/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "support/MeleeUnitSettings.h"
#include "support/SpawnLevelFixture.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Platform::Vector3;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

// A point on the surface is outside. The box of size 4, 2, 4 reaches 2, 1 and 2 from its centre,
// so x = 1.99 is in while x = 2.0 and y = 1.0 are out. A sphere of radius 2 leaves out a point
// exactly 2 away.
TEST(SpawnPointTriggerConfigTest, ContainmentIsStrict) {
    SpawnPointTriggerConfig box;
    box.IsBoxTrigger = true;
    box.Size = {4, 2, 4};
    SpawnPointTriggerConfig sphere;
    sphere.Radius = 2.0f;
    // The squared radius is a field of its own, so a configuration filled in by hand must keep the
    // two in agreement.
    sphere.RadiusSqr = 4.0f;
    struct Case {
        const SpawnPointTriggerConfig* config;
        Vector3 point;
        bool inside;
    } cases[] = {
        {&box, {1.99f, 0.5f, -1.99f}, true}, {&box, {2.0f, 0.5f, 0.0f}, false}, {&box, {0.0f, 1.0f, 0.0f}, false},
        {&box, {0.0f, -0.99f, 0.0f}, true},  {&sphere, {1.99f, 0, 0}, true},    {&sphere, {0, 0, 2.0f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.config->Contains({0, 0, 0}, c.point), c.inside)
            << (c.config->IsBoxTrigger ? "box " : "sphere ") << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

// A source that is present but has no boss to offer, which is a different case from having no
// source at all.
struct NoBoss final : Unit::Controllers::IPlayerControlledBossSource {
    Unit::Components::IUnitComponent* PlayerControlledBossUnit() const override { return nullptr; }
};

// Sets up the three trigger controllers on top of the level fixture and logs area events as text,
// so a test can compare their order in one go.
class SpawnPointTriggerTest : public TestSupport::SpawnLevelFixture {
protected:
    void SetUp() override {
        SpawnLevelFixture::SetUp();
        SpawnPointTriggerController::Setup();
        TriggeredSpawnPointController::Setup();
        TriggerStaySpawnPointController::Setup();
        auto onEnter = [this](SpawnPointTrigger*, Unit::IEntity* e) { events.push_back("enter " + e->GetGOName()); };
        auto onExit = [this](SpawnPointTrigger*, Unit::IEntity* e) { events.push_back("exit " + e->GetGOName()); };
        // Registration takes an address, and the two lambdas end with this function. The copies in
        // the members last until after TearDown, so those are what gets registered.
        enter = onEnter;
        exit = onExit;
        SpawnPointTriggerController::OnAreaEnter().Register(&enter);
        SpawnPointTriggerController::OnAreaExit().Register(&exit);
    }
    void TearDown() override {
        // Releases run in the reverse order of the set-up, with the base fixture last, so what
        // listens to the areas goes before the area checker itself.
        TriggerStaySpawnPointController::Release();
        TriggeredSpawnPointController::Release();
        SpawnPointTriggerController::Release();
        SpawnLevelFixture::TearDown();
    }
    SpawnPointTrigger* Box(const char* name, Vector3 at, Platform::GameObject* parent = nullptr) {
        auto* go = Platform::GameObject::Create(name);
        if (parent != nullptr) go->GetTransform().SetParent(&parent->GetTransform(), false);
        go->GetTransform().SetPosition(at);
        // The object is off while the component is added and configured, so switching it on is the
        // first moment the trigger acts, and it does so with its final settings.
        go->SetActive(false);
        auto* trigger = go->AddComponent<SpawnPointTrigger>();
        trigger->TriggerTriggerConfig.IsBoxTrigger = true;
        trigger->TriggerTriggerConfig.Size = {4, 2, 4};
        // Checks do not run on each frame, which is why the tests take at least two steps before
        // they expect an event from a movement.
        trigger->TriggerTriggerConfig.FramesToSkip = 1;
        go->SetActive(true);
        return trigger;
    }
    // The unit comes from a spawn point of its own and so also appears in the controller's Spawned
    // list. The flag is what lets it set off areas; units spawned directly from a point in these
    // tests are not given it.
    TestMeleeUnit* Walker(const char* name, Vector3 at) {
        auto* point = MakePoint(name, heroTemplate, at);
        SpawnPointUtil::TrySpawn(*point);
        TestMeleeUnit* unit = Last();
        unit->AddFlag(Unit::EntityContraint::CanTriggerSpawnPoint);
        return unit;
    }
    static void MoveTo(TestMeleeUnit* unit, Vector3 at) { unit->GetGameObject()->GetTransform().SetPosition(at); }

    std::vector<std::string> events;
    std::function<void(SpawnPointTrigger*, Unit::IEntity*)> enter, exit;
};

// B starts inside, and A walks in to 1.5, 0.5, -1.5. B then moves to x = 2, exactly on the face,
// which already counts as leaving. A's exit comes from its death alone, with no step after it.
TEST_F(SpawnPointTriggerTest, UnitsEnterAndLeaveAndADeathInsideIsAnExit) {
    auto* trigger = Box("Area", {0, 3, 0});
    // This matters for the rest of the test: a box left at height 3 would reach down only to 2 and
    // miss units walking at 0.
    EXPECT_FLOAT_EQ(trigger->GetGameObject()->GetTransform().Position().y, 0.0f) << "moved to the ground when switched on";
    auto* a = Walker("A", {10, 0, 0});
    auto* b = Walker("B", {1, 0, 1});
    Step(2);
    EXPECT_TRUE(trigger->CurrentCollisions.Contains(b->Id()));
    MoveTo(a, {1.5f, 0.5f, -1.5f});
    Step(2);
    MoveTo(b, {2, 0, 0});
    Step(2);
    RecordingSpawnController::Kill(*a);
    const auto expected = std::vector<std::string>{"enter " + b->GetGOName(), "enter " + a->GetGOName(), "exit " + b->GetGOName(),
                                                   "exit " + a->GetGOName()};
    EXPECT_EQ(events, expected);
}

TEST_F(SpawnPointTriggerTest, AUnitLeavingWhileItsTriggerIsOffIsNotListedWhenItComesBack) {
    auto* trigger = Box("Area", {0, 0, 0});
    auto* a = Walker("A", {0, 0, 0});
    Step(2);
    ASSERT_TRUE(trigger->CurrentCollisions.Contains(a->Id()));
    trigger->GetGameObject()->SetActive(false);
    RecordingSpawnController::Kill(*a);
    EXPECT_FALSE(trigger->CurrentCollisions.Contains(a->Id()));
    trigger->GetGameObject()->SetActive(true);
    // Announces again the units a trigger still lists. A stale entry for the dead unit would put a
    // new enter after its exit.
    SpawnPointTriggerController::RefireTriggers();
    EXPECT_EQ(events.back(), "exit " + a->GetGOName()) << "nothing re-announced for a unit that left";
}

TEST_F(SpawnPointTriggerTest, BossOnlyTriggerWithoutABossAndACompletedLevelRaiseNothing) {
    NoBoss noBoss;
    Corvane::Util::ScopedSlot bossSlot(Unit::Controllers::IPlayerControlledBossSource::Current, &noBoss);
    auto* bossOnly = Box("BossOnly", {0, 0, 0});
    bossOnly->TriggerTriggerConfig.IsTriggeredByBoss = true;
    Walker("A", {0, 0, 0});
    Step(3);
    // The unit has stood in the area for three steps under a source that answers null. The next
    // three run with whatever the slot held before.
    bossSlot.Restore();
    Step(3);
    EXPECT_TRUE(bossOnly->CurrentCollisions.Count() == 0);

    auto* plain = Box("Plain", {20, 0, 0});
    // Called directly here, without the level-complete event. The area is on and B stands in its
    // centre, so only the stopped checks explain the missing enter.
    SpawnPointTriggerController::OnLevelComplete();
    Walker("B", {20, 0, 0});
    Step(3);
    EXPECT_EQ(plain->CurrentCollisions.Count(), 0);
    EXPECT_TRUE(events.empty());
}

// The game's level-complete event, as the composition root points the checker at it.
Callback<bool>* gameLevelComplete = nullptr;

TEST_F(SpawnPointTriggerTest, TheEndOfTheLevelStopsTheChecksThroughTheLevelCompleteEvent) {
    Callback<bool> complete{1, true};
    gameLevelComplete = &complete;
    // The lambda captures nothing and reads the pointer at namespace scope. It has to be in place
    // before Setup, because that is when the checker subscribes to the event.
    SpawnPointTriggerController::LevelCompleteEvent = [] { return gameLevelComplete; };
    SpawnPointTriggerController::Setup();
    // SetUp registered this listener once already. The single enter expected below shows that it
    // is not heard twice after a second Setup.
    SpawnPointTriggerController::OnAreaEnter().Register(&enter);
    EXPECT_EQ(complete.Count(), 1) << "the checker listens from its set-up";
    auto* area = Box("Area", {0, 0, 0});
    TestMeleeUnit* first = Walker("A", {0, 0, 0});
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"enter " + first->GetGOName()})) << "checked while the level runs";
    complete.Call(true);
    EXPECT_EQ(complete.Count(), 0) << "once heard, the handler leaves";
    Walker("B", {0, 0, 0});
    // Six steps leave room for several checks, so B would have been noticed if they were still
    // running.
    Step(6);
    EXPECT_EQ(area->CurrentCollisions.Count(), 1) << "no trigger is checked after the level ended";
    EXPECT_EQ(events.size(), 1u);

    SpawnPointTriggerController::Setup();
    EXPECT_EQ(complete.Count(), 1);
    SpawnPointTriggerController::Release();
    EXPECT_EQ(complete.Count(), 0) << "the release leaves the event";
    // The event is a local variable, so both pointers to it are cleared before it goes. The
    // checker is then set up once more without an event, which leaves TearDown the state it
    // expects.
    SpawnPointTriggerController::LevelCompleteEvent = nullptr;
    gameLevelComplete = nullptr;
    SpawnPointTriggerController::Setup();
    SpawnPointTriggerController::OnAreaEnter().Register(&enter);
    SpawnPointTriggerController::OnAreaExit().Register(&exit);
}

// The delay is one second. Two steps after the walker arrives are too few, and seventy more carry
// it past the sixty or so that are needed.
TEST_F(SpawnPointTriggerTest, ATriggeredPointSpawnsOnceAfterItsDelay) {
    auto* holder = Platform::GameObject::Create("Triggers");
    Box("Area", {0, 0, 0}, holder);
    auto* point = MakePoint("Ambush", heroTemplate, {5, 0, 5});
    point->BaseConfig.Delay = 1.0f;
    auto* kind = point->GetGameObject()->AddComponent<TriggeredSpawnPoint>();
    kind->SpawnPointReference = point;
    // The link to the areas goes through their parent object, so the box had to be created as a
    // child of this holder.
    kind->TriggersHolder = holder;
    Step();
    auto* a = Walker("A", {0, 0, 0});
    // Read after the walker was made, since the walker itself is one of the controller's spawned
    // units.
    const auto before = controller->Spawned.size();
    Step(2);
    EXPECT_EQ(controller->Spawned.size(), before) << "waits its delay";
    Step(70);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u);
    // Leaves the area and returns, which gives a second real enter. The eighty steps that follow
    // would be enough for another delayed spawn.
    MoveTo(a, {10, 0, 10});
    Step(2);
    MoveTo(a, {0, 0, 0});
    Step(80);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u) << "a later enter does nothing";
}


// Three conditions hold a spawn back: an empty area, a living unit of the point, and less than the
// interval since the previous spawn. The enemy limit is a fourth. Each part of the test lifts or
// applies one of them while the others are already met.
TEST_F(SpawnPointTriggerTest, AStayPointKeepsOneUnitWhileTheAreaIsOccupiedAndWaitsAtTheLimit) {
    auto* holder = Platform::GameObject::Create("Triggers");
    Box("Area", {0, 0, 0}, holder);
    auto* point = MakePoint("Guard", heroTemplate, {50, 0, 50});
    auto* kind = point->GetGameObject()->AddComponent<TriggerStaySpawnPoint>();
    kind->SpawnPointReference = point;
    kind->TriggersHolder = holder;
    kind->Interval = 4.0f;
    Step();
    Step(60);
    EXPECT_TRUE(point->SpawnedEntities.empty()) << "nothing while the area is empty";

    // "Boss" is only a name here. This is an ordinary walker whose presence occupies the area.
    auto* boss = Walker("Boss", {0, 0, 0});
    // The first unit does not wait for the interval, which counts only from a previous spawn.
    Step(3);
    ASSERT_EQ(point->SpawnedEntities.size(), 1u);
    auto* first = Last();
    const float firstAt = Platform::Time::time();
    // About six seconds, well beyond the interval of four, so only the living unit prevents
    // another spawn.
    Step(360);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u) << "one living unit at a time";
    RecordingSpawnController::Kill(*first);
    Step(2);
    ASSERT_EQ(point->SpawnedEntities.size(), 1u) << "the interval has passed: the next comes at once";
    auto* second = Last();
    const float secondAt = Platform::Time::time();
    EXPECT_GE(secondAt - firstAt, 4.0f);
    RecordingSpawnController::Kill(*second);
    // Two seconds after the second spawn are too early. The 130 steps further down bring the total
    // to 250, just over the 240 that make four seconds.
    Step(120);
    EXPECT_TRUE(point->SpawnedEntities.empty()) << "no sooner than the interval after the previous spawn";
    Step(130);
    ASSERT_EQ(point->SpawnedEntities.size(), 1u);
    EXPECT_GE(Platform::Time::time() - secondAt, 4.0f);
    RecordingSpawnController::Kill(*Last());

    // At the enemy limit it waits rather than queueing, and spawns once there is room.
    Corvane::Gameplay::Unit::UnitRegister::EnemiesCountLimit() = Corvane::Gameplay::Unit::UnitRegister::EnemiesCurrentCount();
    // Five seconds pass the interval, and the area is still occupied, so the limit is the only
    // thing left in the way.
    Step(300);
    EXPECT_TRUE(point->SpawnedEntities.empty());
    EXPECT_EQ(SpawnPointUtil::QueuedCount(), 0u);
    // Room for exactly one more enemy. The interval ran out long ago, so the spawn follows within
    // two steps.
    Corvane::Gameplay::Unit::UnitRegister::EnemiesCountLimit() += 1;
    Step(2);
    ASSERT_EQ(point->SpawnedEntities.size(), 1u);
    RecordingSpawnController::Kill(*Last());

    // Leaving the area stops new spawns.
    MoveTo(boss, {30, 0, 30});
    Step(300);
    EXPECT_TRUE(point->SpawnedEntities.empty());
}

TEST_F(SpawnPointTriggerTest, AFireTrapBurnsTheLevelTimesItsDamageEverySecondWhileOn) {
    auto* trapPoint = MakePoint("TrapUnit", heroTemplate, {40, 0, 40});
    trapPoint->BaseConfig.Options.Level = 3;
    SpawnPointUtil::TrySpawn(*trapPoint);
    TestMeleeUnit* trapUnit = Last();
    auto* area = Box("FireArea", {0, 0, 0});
    auto* fire = Platform::GameObject::Create("Fire");
    auto* flames = Platform::GameObject::Create("Flames");
    // The particle system sits on a child of the object given to the trap, so the trap has to look
    // below that object to drive the flames.
    flames->GetTransform().SetParent(&fire->GetTransform(), false);
    auto* particles = flames->AddComponent<Platform::ParticleSystem>();
    auto* trap = Platform::GameObject::Create("Trap")->AddComponent<TriggerDamage>();
    trap->ThisEntity = trapUnit;
    trap->TriggerToListenTo = area;
    trap->FireGfx = fire;
    trap->DefaultDamage = 5.0f;
    trap->TimeFiring = 3.5f;
    trap->TimeToNextFire = 2.0f;
    Step();
    EXPECT_FLOAT_EQ(particles->ForceOverLifetime.z, 30.0f);

    auto* victim = Walker("Victim", {0, 0, 0});
    auto& health = victim->Components.Alive.Health;
    const float start = health.CurrentValue;
    Step(2);
    EXPECT_FLOAT_EQ(health.CurrentValue, start - 15.0f) << "the first burn comes at the enter";
    Step(61);
    EXPECT_FLOAT_EQ(health.CurrentValue, start - 30.0f);
    Step(60);
    EXPECT_FLOAT_EQ(health.CurrentValue, start - 45.0f);
    // About 214 steps have now gone by, just past the 210 of the firing time. Another burn can
    // fall before the switch-off, which is why health is read afresh below and not expected at 45
    // less.
    Step(90);  // the trap rests: its trigger goes off and the burning stops
    EXPECT_FALSE(area->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(particles->ForceOverLifetime.z, 0.0f);
    const float rested = health.CurrentValue;
    Step(60);
    EXPECT_FLOAT_EQ(health.CurrentValue, rested) << "no damage while off, and no new enter when it comes back";

    // Any exit of the trigger ends every running burn: a second unit leaving stops the first's too.
    Step(120);
    ASSERT_TRUE(area->GetGameObject()->ActiveSelf());
    auto* other = Walker("Other", {1, 0, 1});
    Step(3);
    const float otherBurnt = other->Components.Alive.Health.CurrentValue;
    MoveTo(other, {20, 0, 20});
    // The trap came back on after about 330 steps and fires until about 540. These last steps end
    // near 520, so health that stays level is due to the exit and not to a new rest.
    Step(3);
    Step(120);
    EXPECT_FLOAT_EQ(other->Components.Alive.Health.CurrentValue, otherBurnt);
}

// The two cases differ in when the walker dies. An immediate mine has gone off within two steps,
// while the delayed one finds its unit dead and must not kill it again, though the blast still
// hurts those nearby.
TEST_F(SpawnPointTriggerTest, AMineKillsItsUnitAndHurtsThoseAroundAndADelayedOneSparesTheDead) {
    struct Case {
        const char* name;
        float delay;
        bool dieFirst;
    } cases[] = {{"at once", 0.0f, false}, {"delayed, on a unit that died meanwhile", 1.0f, true}};
    // Each case gets its own ground, 8 further along, out of reach of the other's blast radius of
    // 3.
    float x = 8.0f;
    for (const auto& c : cases) {
        auto* area = Box("MineArea", {x, 0, 10});
        auto* mine = Platform::GameObject::Create("Mine")->AddComponent<TriggerExplode>();
        mine->TriggerToListenTo = area;
        mine->ExplosionDelay = c.delay;
        mine->ExplosionRadius = 3.0f;
        mine->ExplosionDamage = 10.0f;
        mine->DamageOptions.CanKill = true;
        Step();
        // At 2.5 from the centre the bystander is outside the box, which reaches 2, but within the
        // blast radius of 3. It can be hurt without having set off the mine.
        auto* bystanderPoint = MakePoint("Bystander", minionTemplate, {x + 2.5f, 0, 10});
        SpawnPointUtil::TrySpawn(*bystanderPoint);
        TestMeleeUnit* bystander = Last();
        // Entered by hand and removed at the end of the case, so it does not linger in the world
        // into the next one.
        Unit::World::WorldManager::AddEntity(bystander->Components.World);
        const float bystanderStart = bystander->Components.Alive.Health.CurrentValue;
        auto* walker = Walker("Walker", {x, 0, 10});
        Step(2);
        if (c.dieFirst) {
            RecordingSpawnController::Kill(*walker);
            const float afterDeath = walker->Components.Alive.Health.CurrentValue;
            int deaths = 0;
            auto onDeath = [&deaths](Unit::Components::IUnitComponent*) { ++deaths; };
            // Registered after the kill, so it can count only a second death. It is a local lambda
            // and has to come off again before the block ends.
            walker->Components.Unit.OnDeath.Register(&onDeath);
            Step(70);
            walker->Components.Unit.OnDeath.Unregister(&onDeath);
            EXPECT_FLOAT_EQ(walker->Components.Alive.Health.CurrentValue, afterDeath) << c.name << ": no second death";
            EXPECT_EQ(deaths, 0) << c.name;
        } else {
            EXPECT_LE(walker->Components.Alive.Health.CurrentValue, 1.0f) << c.name;
        }
        EXPECT_LT(bystander->Components.Alive.Health.CurrentValue, bystanderStart) << c.name;
        Unit::World::WorldManager::RemoveEntity(bystander->Components.World);
        x += 8.0f;
    }
}


// Each stored handler or timer meets its target destroyed while the work is in flight.
TEST_F(SpawnPointTriggerTest, TrapsAndStayPointsDestroyedMidWorkAreNeverReached) {
    auto* holder = Platform::GameObject::Create("Triggers");
    auto* area = Box("Area", {10, 0, 10}, holder);
    auto* point = MakePoint("Guard", heroTemplate, {30, 0, 30});
    auto* stay = point->GetGameObject()->AddComponent<TriggerStaySpawnPoint>();
    stay->SpawnPointReference = point;
    stay->TriggersHolder = holder;
    auto* trap = Platform::GameObject::Create("Trap")->AddComponent<TriggerDamage>();
    trap->TriggerToListenTo = area;
    trap->DefaultDamage = 1.0f;
    trap->TimeFiring = 100.0f;
    auto* mine = Platform::GameObject::Create("Mine")->AddComponent<TriggerExplode>();
    mine->TriggerToListenTo = area;
    mine->ExplosionDelay = 1.0f;
    Step();
    auto* walker = Walker("Walker", {10, 0, 10});
    Step(3);
    ASSERT_EQ(point->SpawnedEntities.size(), 1u);
    auto* guard = Last();
    // Read once the first burn has landed, so later damage could only come from the running burn
    // or the pending explosion.
    const float health = walker->Components.Alive.Health.CurrentValue;

    // The burn, the pending explosion and the stay point's watch of its guard are all in flight.
    Platform::Object::DestroyImmediate(trap->GetGameObject());
    Platform::Object::DestroyImmediate(mine->GetGameObject());
    Platform::Object::DestroyImmediate(stay->GetGameObject());
    // Two seconds cover both the next burn, due after one, and the explosion with its delay of
    // one.
    Step(120);
    EXPECT_FLOAT_EQ(walker->Components.Alive.Health.CurrentValue, health) << "neither the burn nor the explosion came";
    // The guard's death and the walker's exit are the two events the destroyed components were
    // waiting for, so both are raised now.
    RecordingSpawnController::Kill(*guard);
    MoveTo(walker, {30, 0, 0});
    Step(3);
    EXPECT_TRUE(TriggerStaySpawnPointController::Entries().empty());

    // A released registry stops watching the unit it spawned.
    TriggerStaySpawnPointController::Release();
    TriggerStaySpawnPointController::Setup();
    auto* second = MakePoint("Guard2", heroTemplate, {30, 0, 30});
    auto* stay2 = second->GetGameObject()->AddComponent<TriggerStaySpawnPoint>();
    stay2->SpawnPointReference = second;
    stay2->TriggersHolder = holder;
    Step();
    MoveTo(walker, {10, 0, 10});
    Step(3);
    ASSERT_EQ(second->SpawnedEntities.size(), 1u);
    TestMeleeUnit* guard2 = Last();
    // The guard is alive and still watched at this point, so the release itself has to take the
    // watch off the unit.
    TriggerStaySpawnPointController::Release();
    TriggerStaySpawnPointController::Setup();
    RecordingSpawnController::Kill(*guard2);
    auto* plain = MakePoint("Plain", heroTemplate, {30, 0, 20});
    SpawnPointUtil::TrySpawn(*plain);
    RecordingSpawnController::Kill(*Last());
    // The plain unit was never watched and has also been killed, so it gives the number of
    // handlers an ordinary dead unit carries. One more on the guard would be a watch left behind.
    EXPECT_EQ(guard2->Components.Unit.OnDeath.Count(), Last()->Components.Unit.OnDeath.Count())
        << "no watch of the stay registry was left on the unit";
}

}  // namespace
