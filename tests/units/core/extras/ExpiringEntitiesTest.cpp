/*
 * Runs the timed-summon manager through real frames: tests list units with a lifetime and a
 * master, then advance the clock or raise deaths and destructions, and read back health and the
 * manager's list. The fixture supplies one master, and its helper builds a summon and lists it in
 * one call. The manager's state is static, so it is set up and released around each test. Deaths
 * are raised by calling a unit's death event directly, which separates the notice of a death from
 * a loss of health.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/extras/ExpiringEntitiesManager.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

class ExpiringEntitiesTest : public TestSupport::EngineFixture {
protected:
    // The manager must be set up and the master made before a test calls Summon, which lists each
    // new unit through the one under the other.
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        ExpiringEntitiesManager::Setup();
        master = MakeMeleeUnit({.Name = "Necromancer", .Health = 500.0f, .Damage = 0});
    }
    // The manager is released before the engine reset, while the engine still holds the objects it
    // has listed; the level goes after both.
    void TearDown() override {
        ExpiringEntitiesManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // With the default flags the expiry can kill the unit. A test that leaves out CanDie gets a
    // unit the expiry can bring down to one health but not kill.
    TestMeleeUnit* Summon(float seconds, const char* name = "Skeleton", std::uint32_t flags = EntityContraint::CanTakeDamage | EntityContraint::CanDie) {
        TestMeleeUnit* s = MakeMeleeUnit({.Name = name, .Position = {3, 0, 3}, .Health = 80.0f, .Damage = 0, .Flags = flags});
        ExpiringEntitiesManager::SetToExpire(seconds, master->Components.Unit, s->Components.Attributes);
        return s;
    }
    static float Health(TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    static void Die(TestMeleeUnit* u) { u->Components.Unit.OnDeath.Call(&u->Components.Unit); }
    // Advances in quarter-second frames and stops after the first one at or past the given time;
    // if that time has already come, no frame runs.
    static void RunUntil(float time) {
        while (Platform::Time::time() < time) Step(1, 0.25f);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestMeleeUnit* master = nullptr;
};

TEST_F(ExpiringEntitiesTest, ASummonDiesAtTheFirstFrameThatReachesItsEndAndOneThatCannotDieKeepsOneHealth) {
    const float start = Platform::Time::time();
    TestMeleeUnit* mortal = Summon(5.0f);
    TestMeleeUnit* undying = Summon(5.0f, "Wraith", EntityContraint::CanTakeDamage);
    // 4.75 s is nineteen frames of 0.25 s, one short of the five-second end, so the next RunUntil
    // adds just the frame that reaches it.
    RunUntil(start + 4.75f);
    EXPECT_FLOAT_EQ(Health(mortal), 80.0f);
    EXPECT_EQ(ExpiringEntitiesManager::Instances().size(), 2u);
    RunUntil(start + 5.0f);
    EXPECT_LE(Health(mortal), 0.0f) << "killed through the attribute rules";
    EXPECT_FLOAT_EQ(Health(undying), 1.0f) << "the attribute rules never take a unit without CanDie below 1";
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());
}

TEST_F(ExpiringEntitiesTest, ASummonKilledByOthersIsForgottenOnTheNextFrameAndNotKilledAgain) {
    const float start = Platform::Time::time();
    TestMeleeUnit* summon = Summon(2.0f);
    // Counted after Summon, so the manager's own handler is included and the count must be one
    // lower once the summon is forgotten.
    const int handlers = summon->Components.Unit.OnDeath.Count();
    Die(summon);
    EXPECT_EQ(ExpiringEntitiesManager::Instances().size(), 1u) << "dropped on the next frame, not inside the death";
    Step(1, 0.25f);
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());
    // With health back at 50, a leftover entry would show itself: the old end at two seconds
    // passes before the run stops at three.
    summon->Components.Alive.Health.CurrentValue = 50.0f;  // revived by the pool, say
    RunUntil(start + 3.0f);
    EXPECT_FLOAT_EQ(Health(summon), 50.0f) << "no second kill";
    EXPECT_EQ(summon->Components.Unit.OnDeath.Count(), handlers - 1) << "the manager's death handler left the summon";
}

TEST_F(ExpiringEntitiesTest, AMastersDeathTakesAllItsSummonsAndAnEarlyKillOnlyItsUnit) {
    // Counted before the first summon, so the three that follow must add one handler between them,
    // not three.
    const int before = master->Components.Unit.OnDeath.Count();
    TestMeleeUnit* a = Summon(60.0f, "A");
    TestMeleeUnit* b = Summon(60.0f, "B");
    TestMeleeUnit* c = Summon(60.0f, "C");
    EXPECT_EQ(master->Components.Unit.OnDeath.Count(), before + 1) << "one handler serves all of a master's summons";

    ExpiringEntitiesManager::KillUnitEarly(c->Id());
    EXPECT_LE(Health(c), 0.0f);
    EXPECT_FLOAT_EQ(Health(a), 80.0f);
    EXPECT_FLOAT_EQ(Health(b), 80.0f);
    ASSERT_EQ(ExpiringEntitiesManager::Instances().size(), 2u);

    Die(master);
    EXPECT_LE(Health(a), 0.0f);
    EXPECT_LE(Health(b), 0.0f);
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());
}

TEST_F(ExpiringEntitiesTest, UnitsDestroyedWhileListedAreNeverReached) {
    const float start = Platform::Time::time();
    TestMeleeUnit* gone = Summon(1.0f, "Gone");
    TestMeleeUnit* kept = Summon(1.0f, "Kept");
    Platform::Object::DestroyImmediate(gone->GetGameObject());
    RunUntil(start + 1.5f);  // under the sanitizer: the destroyed summon's components are not touched
    EXPECT_LE(Health(kept), 0.0f);
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());

    TestMeleeUnit* orphan = Summon(30.0f, "Orphan");
    TestMeleeUnit* second = Summon(30.0f, "Second");
    // Destroying the master does not go through its death event, so its summons are dealt with by
    // the frame that follows.
    Platform::Object::DestroyImmediate(master->GetGameObject());  // gone without dying
    Step(1, 0.25f);
    EXPECT_LE(Health(orphan), 0.0f) << "a summon does not outlive its master";
    EXPECT_LE(Health(second), 0.0f);
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());
    // Summon reads the master's components, so a new master has to replace the destroyed one
    // before anything else is summoned.
    master = MakeMeleeUnit({.Name = "Necromancer2", .Health = 500.0f, .Damage = 0});
    Summon(30.0f, "Left");
    ASSERT_EQ(ExpiringEntitiesManager::Instances().size(), 1u);
    Platform::Object::DestroyImmediate(master->GetGameObject());
    ExpiringEntitiesManager::Release();  // its master's death list went with the master
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());
    ExpiringEntitiesManager::Setup();
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty()) << "a new level's list starts empty";
    Step(1, 0.25f);
    EXPECT_TRUE(ExpiringEntitiesManager::Instances().empty());
}

}  // namespace
