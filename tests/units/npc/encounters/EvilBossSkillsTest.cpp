/*
 * Casts the encounter boss's leap, meteor storm and turret ring on a stepped clock and checks what
 * they leave behind: positions, health, flags, recorded launches, gauges and units in use. The
 * tests share one pattern. A boss is built with a changed definition, a skill is cast, frames are
 * stepped until a condition holds, and the state is compared. The player's boss made in SetUp is
 * the target throughout. Several tests kill guards or turrets by hand, because their deaths are
 * what brings the boss back. The last two tests load the same skills from JSON templates instead,
 * and there the unit types must be registered before anything is parsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EvilBossSkillsFixture.h"
#include "support/AllocationCounter.h"
#include "support/RecordingSpawnController.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/SceneTemplate.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/evilboss/AuthoredEvilBossUnit.h"
#include "units/npc/encounters/evilboss/EvilBossTemplateTypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"

namespace EncounterTests {
namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using Platform::Vector3;

// Used as a mask and compared with itself, so a check passes when all three bits are set, not when
// just one of them is.
constexpr std::uint32_t DamageFlags = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;

class EvilBossSkillsTest : public EvilBossSkillsFixture {
protected:
    void SetUp() override {
        EvilBossSkillsFixture::SetUp();
        // Twelve units along x from the origin, where the bosses start. The expected landing
        // points, the halfway point of the leap and the centre of the meteor offsets all rest on
        // this position.
        player = MakeBoss(1000.0f, {12.0f, 0.0f, 0.0f});
        // On the world grid, where the boss's skills look for their targets.
        World::WorldManager::AddEntity(player->Components.World);
    }
    static bool Hidden(const SkilledEvilBoss& boss) { return !boss.GetGameObject()->ActiveSelf(); }
    // True when both statuses are set. EXPECT_FALSE on it is therefore satisfied as soon as one of
    // the two has gone.
    static bool Away(const SkilledEvilBoss& boss) {
        return StatusUtil::HasStatus(boss.BasicComponents.Status, EntityStatus::Paused) &&
               StatusUtil::HasStatus(boss.BasicComponents.Status, EntityStatus::Disabled);
    }
    // Steps until the condition holds (at most the seconds); whether it did.
    template <class F>
    static bool RunUntil(F condition, float seconds, float dt = 0.02f) {
        // The limit is in game time, which moves only through Step. A condition that is already
        // true costs no frame, because it is asked before the first step.
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (!condition() && Platform::Time::TimeAsDouble() < end) Step(1, dt);
        // Asked once more after the loop, so a condition that comes true in the very last step
        // still counts. It can run twice on the same frame and must have no side effects.
        return condition();
    }
    // Returns a snapshot of the living, active units with this id. Callers can kill or destroy the
    // units while they walk the result.
    std::vector<Entity*> Summoned(int id) const {
        std::vector<Entity*> found;
        for (Entity* e : Platform::Object::FindObjectsOfType<Entity>()) {
            // Inactive units are left out as well as dead ones, so a unit that has been put away
            // is not mistaken for a summoned one.
            if (e->UniqueId() == id && e->GetGameObject()->ActiveSelf() && !AliveUtil::IsDead(*e)) found.push_back(e);
        }
        return found;
    }
};

TEST_F(EvilBossSkillsTest, TheSkillsCarryTheirComponentIds) {
    SkilledEvilBoss* boss = MakeSkilledBoss();
    EXPECT_EQ(boss->Leap.UniqueComponentTypeId(), 920);
    EXPECT_EQ(boss->Meteor.UniqueComponentTypeId(), 970);
    EXPECT_EQ(boss->Turrets.UniqueComponentTypeId(), 980);
    // The priority exists in two places. SetPriority has to change the one in BasicDefinition,
    // while the one in Definition keeps its 0.
    boss->Leap.SetPriority(42);
    EXPECT_EQ(boss->Leap.BasicDefinition.DefaultPriority, 42);
    EXPECT_EQ(boss->Leap.Definition.GetDefaultPriority(), 0) << "the inherited wrapper is not the one the leap reads";
    // The division is between integers: 9 / 4 gives 2, not 2.25. The lower bound of 1 matters for
    // bosses below level 4, where the quotient would be 0.
    EXPECT_EQ(boss->Meteor.Definition.SpawnPointBaseConfig.Options.Level, 2) << "max(1, 9 / 4)";
    EXPECT_EQ(boss->Turrets.Definition.MinionSpawnPointConfig.Options.TeamToSet, Teams::HeroesTeam);
}

// Each row builds its own boss with its own flight events, casts once and destroys the boss again.
// The target moves after the cast, which separates a leap that keeps its landing point from one
// that follows the target.
TEST_F(EvilBossSkillsTest, TheLeapLandsWhereTheTargetStoodWhenItWasCast) {
    const struct {
        const char* Name;
        float StartApply;
        float EndApply;
        Vector3 Target;
        bool Leaps;
        // The expected value is EndApply minus StartApply, so 0.7 - 0.2 = 0.5 and 0.3 - 0.3 = 0.
        // OnSkillApply at 0.75 has no part in it.
        float Flight;
    } rows[] = {
        {"a half-second flight", 0.2f, 0.7f, {12.0f, 0.0f, 0.0f}, true, 0.5f},
        {"flight events at one time: lands at once", 0.3f, 0.3f, {9.0f, 0.0f, 4.0f}, true, 0.0f},
        {"no enemy: nothing happens", 0.2f, 0.7f, {12.0f, 0.0f, 0.0f}, false, 0.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        player->GetTransform()->SetPosition(row.Target);
        // Without an enemy the player's boss stands on the evil boss's side.
        player->Components.Unit.Team = row.Leaps ? Teams::PlayerTeam : Teams::HeroesTeam;
        Step(2);
        SkilledEvilBoss* boss = MakeSkilledBoss({}, [&](SkilledEvilBoss& b) {
            b.Leap.Definition.CastDefinition.Animation.Events =
                TestSupport::Timeline({{"OnStartApply", row.StartApply}, {"OnEndApply", row.EndApply}, {"OnSkillApply", 0.75f}});
        });
        Step(2);
        EXPECT_FLOAT_EQ(boss->Leap.FlightDuration(), row.Flight);
        // Read anew in every row, so that the comparison after the landing covers this row's leap
        // alone.
        const float health = player->Components.Alive.Health.CurrentValue;
        boss->Leap.Cast();
        // Cast is judged by its effect here: a leap that found no enemy is simply not casting
        // afterwards.
        ASSERT_EQ(boss->Leap.IsCasting(), row.Leaps);
        if (!row.Leaps) {
            // A refused cast must cost nothing. The cooldown stays at 0 and the boss stays at the
            // origin where it was created.
            EXPECT_FLOAT_EQ(boss->Leap.CurrentCooldown(), 0.0f);
            EXPECT_EQ(boss->GetTransform()->Position(), Vector3());
            player->Components.Unit.Team = Teams::PlayerTeam;
            // The continue skips the cleanup at the end of the loop, so this branch destroys its
            // boss itself.
            Platform::Object::DestroyImmediate(boss->GetGameObject());
            continue;
        }
        EXPECT_GT(boss->Leap.CurrentCooldown(), 0.0f) << "the cooldown starts with the cast";
        // The target walks off once the leap has begun: it is missed.
        player->GetTransform()->SetPosition(row.Target + Vector3{0.0f, 0.0f, 10.0f});
        Step(1, 0.02f);
        RunUntil([&] { return !boss->Leap.IsCasting(); }, 2.0f);
        EXPECT_LT((boss->GetTransform()->Position() - row.Target).magnitude(), 0.05f) << "on the point the target left";
        EXPECT_FLOAT_EQ(player->Components.Alive.Health.CurrentValue, health) << "the target had moved away";
        // The next test sees a leap take 50 health, yet the damage in the definition's options
        // reads 0 after a cast. The hit's options must be filled in somewhere else, or casts would
        // change the shared definition.
        EXPECT_FLOAT_EQ(boss->Leap.Definition.AttackDefinition.Options.Damage, 0.0f) << "the definition's options stay as authored";
        Platform::Object::DestroyImmediate(boss->GetGameObject());
    }
}

TEST_F(EvilBossSkillsTest, TheLeapHitsAroundItsLandingPointAndItsFlightTakesTheEventSpan) {
    SkilledEvilBoss* boss = MakeSkilledBoss();
    Step(2);
    const float health = player->Components.Alive.Health.CurrentValue;
    boss->Leap.Cast();
    ASSERT_TRUE(boss->Leap.IsCasting());
    // The flight is timed from the cast and not from the takeoff, so the 0.2 s before OnStartApply
    // are part of the 0.45 s waited for below.
    const double cast = Platform::Time::TimeAsDouble();
    // Halfway through the flight (0.2 s + 0.25 s) the boss is halfway there.
    RunUntil([&] { return Platform::Time::TimeAsDouble() - cast >= 0.45 - 1e-4; }, 1.0f, 0.01f);
    // Half of 12 is 6. The flight covers 12 units in 0.5 s, which is 0.24 in a frame of 0.01 s, so
    // the tolerance of 0.3 leaves room for one frame.
    EXPECT_NEAR(boss->GetTransform()->Position().x, 6.0f, 0.3f);
    RunUntil([&] { return !boss->Leap.IsCasting(); }, 2.0f);
    EXPECT_NEAR(boss->GetTransform()->Position().x, 12.0f, 0.05f);
    // The player has not moved this time and stands on the landing point, so the leap's 50 damage
    // arrives.
    EXPECT_FLOAT_EQ(player->Components.Alive.Health.CurrentValue, health - 50.0f);
}

TEST_F(EvilBossSkillsTest, TheMeteorStormHidesTheBossBombardsUntilItsGuardsDieAndBringsItBackOnce) {
    SkilledEvilBoss* boss = MakeSkilledBoss({}, [](SkilledEvilBoss& b) {
        // Flags that did not allow damage before the leap: the landing gives the damage flags back anyway.
        b.SetFlags(EntityContraint::CanDie);
    });
    Step(2);
    ASSERT_TRUE(boss->Meteor.IsAvailable());
    boss->Meteor.Cast();
    EXPECT_FALSE(boss->Meteor.IsAvailable()) << "cast once per component life";
    // Small frames keep the recorded moment of the jump accurate to 0.01 s, since the first meteor
    // is measured against it with a tolerance of 0.02 s.
    ASSERT_TRUE(RunUntil([&] { return boss->Meteor.IsAway(); }, 4.0f, 0.01f));
    const double jumped = Platform::Time::TimeAsDouble();
    // The guards are already there when the boss goes away. Their deaths are the way back, as the
    // end of this test shows.
    EXPECT_EQ(InUse(GuardId), 3);
    EXPECT_TRUE(Hidden(*boss));
    EXPECT_TRUE(Away(*boss));
    // Every flag is cleared while the boss is away, CanDie included, so the flags it had must be
    // kept somewhere for the return.
    EXPECT_EQ(boss->Flags(), 0u);
    EXPECT_EQ(presentation.HealthBarAlphas, (std::vector<float>{0.0f}));
    EXPECT_GT(boss->Meteor.CurrentCooldown(), -1.0f);

    // The first meteor one interval after the jump, the next ones 0.5 to 1.5 intervals apart.
    std::vector<double> shots;
    // 800 frames of 0.01 s make 8 s. Even with the longest gaps the shots fall near 1, 2.5, 4, 5.5
    // and 7 s, so at least four are certain whatever is drawn.
    for (int f = 0; f < 800; ++f) {
        const std::size_t before = projectiles->Launches.size();
        Step(1, 0.01f);
        // The time is read after the step, so a shot is known to within one frame. That is what
        // the 0.02 s margins below allow for.
        if (projectiles->Launches.size() > before) shots.push_back(Platform::Time::TimeAsDouble());
    }
    ASSERT_GE(shots.size(), 4u);
    EXPECT_NEAR(shots[0] - jumped, 1.0, 0.02);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 0.5 - 0.02);
        EXPECT_LT(shots[i] - shots[i - 1], 1.5 + 0.02);
    }
    // Equal counts also let the loop below pair gauge i with launch i.
    ASSERT_EQ(level->Presentation.Gauges.size(), projectiles->Launches.size()) << "each meteor announced";
    for (std::size_t i = 0; i < projectiles->Launches.size(); ++i) {
        const auto& launch = projectiles->Launches[i];
        EXPECT_EQ(launch.Launcher, &boss->Meteor);
        EXPECT_FLOAT_EQ(launch.From.y, 25.0f);
        EXPECT_EQ(launch.Scale, Vector3(2.0f, 2.0f, 2.0f));
        const Vector3 offset = launch.To - Vector3{12.0f, 0.0f, 0.0f};
        // A value equal to its own truncation has no fractional part. The check works for negative
        // offsets too, because trunc cuts towards zero.
        EXPECT_EQ(offset.x, std::trunc(offset.x)) << "whole-number offsets";
        EXPECT_EQ(offset.z, std::trunc(offset.z));
        // The limit is a circle and not a square: an offset of (3, 4) lies exactly on it at 5,
        // while (4, 4) at about 5.66 would be outside.
        EXPECT_LE(std::hypot(offset.x, offset.z), 5.0f);
        EXPECT_EQ(level->Presentation.Gauges[i].Position, launch.To);
        EXPECT_FLOAT_EQ(level->Presentation.Gauges[i].Duration, projectiles->ArcDuration) << "fills while the meteor flies";
        EXPECT_FLOAT_EQ(level->Presentation.Gauges[i].Radius, 2.0f);
    }
    // Eight seconds of bombardment have not ended the storm, so it does not run out with time
    // during this span.
    EXPECT_TRUE(boss->Meteor.IsAway()) << "its guards still live";

    for (Entity* g : Summoned(GuardId)) Kill(*g);
    // The wait is for the end of the cast and not for the end of IsAway, so the fall and the
    // landing are over before the flags are checked.
    ASSERT_TRUE(RunUntil([&] { return !boss->Meteor.IsCasting(); }, 6.0f));
    EXPECT_FALSE(Hidden(*boss));
    EXPECT_FALSE(Away(*boss));
    EXPECT_EQ(boss->Flags() & DamageFlags, DamageFlags);
    EXPECT_NE(boss->Flags() & EntityContraint::CanDie, 0u) << "the flags of before the leap come back";
    // The whole record is compared, so the bar must have been hidden once and shown once, with no
    // repeats in between.
    EXPECT_EQ(presentation.HealthBarAlphas, (std::vector<float>{0.0f, 1.0f}));
    const std::size_t launched = projectiles->Launches.size();
    // Four seconds, well beyond the longest gap of 1.5 s between two meteors. A storm still
    // running would have fired in that time.
    Step(200, 0.02f);
    EXPECT_EQ(projectiles->Launches.size(), launched) << "the storm is over";
    // With the cooldown out of the way, the skill can only be unavailable because it has been used
    // already.
    boss->Meteor.SetCurrentCooldown(0.0f);
    EXPECT_FALSE(boss->Meteor.IsAvailable()) << "never a second time";
}

TEST_F(EvilBossSkillsTest, WithoutThePlayersBossNoMeteorFallsAndAMeteorHitsAroundWhereItLands) {
    SkilledEvilBoss* boss = MakeSkilledBoss();
    Step(2);
    // Takes away the unit the meteors are aimed at. The player's boss itself remains in the world.
    bossSource->Unit = nullptr;
    boss->Meteor.Cast();
    ASSERT_TRUE(RunUntil([&] { return boss->Meteor.IsAway(); }, 4.0f));
    // With a first shot after 1 s and gaps of at most 1.5 s, at least two shots fall due within
    // these 4 s, and both have to be skipped.
    Step(200, 0.02f);
    EXPECT_TRUE(projectiles->Launches.empty()) << "nothing to aim at: every shot skipped";
    // A skipped shot must not end the storm: as soon as there is a target again, a launch has to
    // follow within 3 s.
    bossSource->Unit = &player->Components.Unit;
    ASSERT_TRUE(RunUntil([&] { return !projectiles->Launches.empty(); }, 3.0f));
    // The drawn offset can reach 5 units, while the gauge shows a radius of 2. Moving the recorded
    // landing point onto the player makes the hit independent of the draw.
    projectiles->Launches.back().To = player->GetTransform()->Position();
    Step(5);
    // Read directly before the impact, so the difference of 40 belongs to this meteor and to
    // nothing that happened earlier.
    const float health = player->Components.Alive.Health.CurrentValue;
    EXPECT_TRUE(projectiles->Hit(projectiles->Launches.size() - 1));
    EXPECT_FLOAT_EQ(player->Components.Alive.Health.CurrentValue, health - 40.0f);
    EXPECT_FLOAT_EQ(boss->Meteor.Definition.AttackDefinition.Options.Damage, 0.0f) << "the definition's options stay as authored";
}

// Each pending guard with its own timer and offset, as the summon step has it: docs/status.md "Changed
// behaviours", the row "the meteor storm's delayed guards".
TEST_F(EvilBossSkillsTest, DelayedGuardsKeepOneTimerAndOffsetEachAndACancelStopsThem) {
    // With a delay of 2 s the guards spend a while pending, which makes PendingSummons observable
    // before any of them exists.
    SkilledEvilBoss* boss = MakeSkilledBoss({}, [](SkilledEvilBoss& b) { b.Meteor.Definition.SpawnPointBaseConfig.Delay = 2.0f; });
    Step(2);
    boss->Meteor.Cast();
    ASSERT_TRUE(RunUntil([&] { return boss->Meteor.PendingSummons() == 3u; }, 2.0f, 0.01f));
    EXPECT_EQ(InUse(GuardId), 0);
    ASSERT_TRUE(RunUntil([&] { return InUse(GuardId) == 3; }, 3.0f));
    std::vector<Vector3> at;
    for (Entity* g : Summoned(GuardId)) at.push_back(g->GetTransform()->Position());
    ASSERT_EQ(at.size(), 3u);
    // Guards that shared one offset would stand on the same point. Neighbours in the list are
    // compared, the first with the second and the second with the third.
    EXPECT_NE(at[0], at[1]) << "each guard at its own offset";
    EXPECT_NE(at[1], at[2]);

    // The first boss's three guards stay alive on purpose. The final count of 3 then means that
    // the second boss added none.
    SkilledEvilBoss* second = MakeSkilledBoss({}, [](SkilledEvilBoss& b) { b.Meteor.Definition.SpawnPointBaseConfig.Delay = 2.0f; });
    Step(2);
    second->Meteor.Cast();
    ASSERT_TRUE(RunUntil([&] { return second->Meteor.PendingSummons() == 3u; }, 2.0f, 0.01f));
    second->Meteor.CancelCast();
    // No frame passes between the cancel and this check, so CancelCast has to clear the pending
    // guards at once.
    EXPECT_EQ(second->Meteor.PendingSummons(), 0u);
    // Four seconds, twice the guards' delay, so a timer that survived the cancel would have run
    // out.
    Step(200, 0.02f);
    EXPECT_EQ(InUse(GuardId), 3) << "the cancelled guards never came";
}

TEST_F(EvilBossSkillsTest, EveryTurretButTheLastReleasesMinionsAndTheLastBringsTheBossBack) {
    const struct {
        int Turrets;
        int Minions;
        // For a ring with turrets this is (Turrets - 1) * Minions: (4 - 1) * 3 = 9 and (1 - 1) * 2
        // = 0. An empty ring has no turret to release any.
        int MinionsInAll;
    } rows[] = {
        {4, 3, 9},  // the first three destroyed turrets release three each, the fourth brings the boss back
        {1, 2, 0},
        // No turret: back at once rather than away for ever; docs/status.md "Changed behaviours", the row "the encounter
        // boss's turret ring with no turret standing".
        {0, 3, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Turrets);
        SkilledEvilBoss* boss = MakeSkilledBoss({}, [&](SkilledEvilBoss& b) {
            b.Turrets.Definition.TurretSpawnAmount = row.Turrets;
            b.Turrets.Definition.MinionSpawnAmount = row.Minions;
        });
        Step(2);
        boss->Turrets.Cast();
        // With no turret the boss returns at once and may not be seen away at all, so that row
        // waits for the end of the cast instead.
        ASSERT_TRUE(RunUntil([&] { return boss->Turrets.IsAway() || (row.Turrets == 0 && !boss->Turrets.IsCasting()); }, 4.0f, 0.01f));
        std::vector<Entity*> turrets = Summoned(TurretId);
        ASSERT_EQ(static_cast<int>(turrets.size()), row.Turrets);
        for (Entity* t : turrets) {
            const Vector3 p = t->GetTransform()->Position();
            // The ring's radius of 8 plus the longest throw of 6 gives the limit of 14 from the
            // centre.
            EXPECT_LE(std::hypot(p.x, p.z), 8.0f + 6.0f) << "on the ring, thrown at most 6 away";
        }
        for (std::size_t i = 0; i < turrets.size(); ++i) {
            // Checked before each kill, the last one included, so the boss may not return while a
            // single turret is left.
            EXPECT_TRUE(boss->Turrets.IsAway()) << "turret " << i << " still stands";
            Kill(*turrets[i]);
            // These 0.6 s let the death take effect, so that the next round's check sees the boss
            // after this turret has been dealt with.
            Step(30, 0.02f);
        }
        ASSERT_TRUE(RunUntil([&] { return !boss->Turrets.IsCasting(); }, 4.0f));
        EXPECT_FALSE(Away(*boss));
        EXPECT_EQ(boss->Flags() & DamageFlags, DamageFlags);
        EXPECT_EQ(InUse(MinionId), row.MinionsInAll);
        for (Entity* m : Summoned(MinionId)) {
            const Vector3 p = m->GetTransform()->Position();
            EXPECT_LE(std::hypot(p.x, p.z), 6.0f + 6.0f) << "around the arena centre (thrown 2 to 6 away)";
        }
        // InUse counts across rows. Nine minions left over from the first row would spoil the 0
        // expected in the second.
        for (Entity* m : Summoned(MinionId)) Platform::Object::DestroyImmediate(m->GetGameObject());
        Platform::Object::DestroyImmediate(boss->GetGameObject());
        Step(2);
    }
}

// A special changes its animation callbacks at each of its stages (the cast, the jump away, the fall
// back), mid-fight: the callbacks it hands over, and the copies the skill's animation keeps, ask the
// heap for nothing.
TEST_F(EvilBossSkillsTest, ASpecialsJumpAndFallTakeTheirAnimationCallbacksWithoutAllocating) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    SkilledEvilBoss* boss = MakeSkilledBoss({}, [](SkilledEvilBoss& b) {
        // A single turret without minions makes one kill enough for the fall, and no summon of
        // minions can add to the count.
        b.Turrets.Definition.TurretSpawnAmount = 1;
        b.Turrets.Definition.MinionSpawnAmount = 0;
    });
    auto* animator = boss->GetGameObject()->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // The journal is switched off so that the animator's own record keeping does not show up among
    // the counted allocations.
    animator->RecordJournal = false;
    Step(2);
    boss->Turrets.Cast();
    // Summoning the turret may use the heap, so the test waits until that is done before the first
    // count begins.
    ASSERT_TRUE(RunUntil([&] { return Summoned(TurretId).size() == 1u; }, 4.0f, 0.01f)) << "the cast's apply summoned the turret";
    Step(5, 0.01f);
    // The allocations of the frames until the clip has played a fifth of a second (-1: it never did).
    auto allocationsUntilInClip = [animator](const char* clip) -> long {
        // Counting starts anew with each call of the lambda. Whatever the test does between two
        // calls, such as killing the turret, stays out of the numbers.
        TestSupport::AllocationCounter counter;
        // The clip must have been playing for more than 0.2 s, so the change of callbacks at its
        // start lies inside the counted frames.
        const bool reached = RunUntil([&] { return animator->CurrentState() == clip && animator->CurrentStateTime() > 0.2f; }, 2.0f, 0.01f);
        return reached ? static_cast<long>(counter.Count()) : -1L;
    };

    EXPECT_EQ(allocationsUntilInClip("Jump"), 0L) << "the jump's callbacks";
    EXPECT_FALSE(boss->Turrets.IsAway()) << "counted before the jump's apply takes the boss away";
    ASSERT_TRUE(RunUntil([&] { return boss->Turrets.IsAway(); }, 2.0f, 0.01f));
    Kill(*Summoned(TurretId).front());
    EXPECT_EQ(allocationsUntilInClip("Fall"), 0L) << "the fall's callbacks";
    EXPECT_TRUE(boss->Turrets.IsCasting()) << "counted before the fall lands";
    ASSERT_TRUE(RunUntil([&] { return !boss->Turrets.IsCasting(); }, 2.0f)) << "and the fall's finish still lands the boss";
    EXPECT_FALSE(Away(*boss));
}

TEST_F(EvilBossSkillsTest, ABossDestroyedInMidLeapIsNeverMovedAgain) {
    SkilledEvilBoss* boss = MakeSkilledBoss();
    Step(2);
    boss->Leap.Cast();
    ASSERT_TRUE(boss->Leap.IsCasting());
    // The flight covers 24 units a second, so the boss passes x = 1 shortly after takeoff and most
    // of the leap is still ahead when it is destroyed.
    RunUntil([&] { return boss->GetTransform()->Position().x > 1.0f; }, 1.0f, 0.01f);
    ASSERT_GT(boss->GetTransform()->Position().x, 1.0f) << "in flight";
    Platform::Object::Destroy(boss->GetGameObject());
    // 1.2 s, long enough for the landing that would have come 0.7 s after the cast.
    Step(60, 0.02f);
    EXPECT_FLOAT_EQ(player->Components.Alive.Health.CurrentValue, 1000.0f) << "no landing hit from a boss that is gone";
}

// Two bosses leave different things behind. The first is away with living guards and a meteor in
// the air; the second has its turret ring out and a meteor storm with delayed guards requested.
// After both are destroyed, each leftover is triggered by hand or by time.
TEST_F(EvilBossSkillsTest, ABossDestroyedWhileAwayIsNeverReachedByItsGuardsTimersOrMeteors) {
    SkilledEvilBoss* boss = MakeSkilledBoss();
    Step(2);
    boss->Meteor.Cast();
    ASSERT_TRUE(RunUntil([&] { return boss->Meteor.IsAway(); }, 4.0f));
    ASSERT_TRUE(RunUntil([&] { return !projectiles->Launches.empty(); }, 3.0f));
    SkilledEvilBoss* ring = MakeSkilledBoss({}, [](SkilledEvilBoss& b) { b.Meteor.Definition.SpawnPointBaseConfig.Delay = 3.0f; });
    Step(2);
    ring->Turrets.Cast();
    ring->Meteor.Cast();
    ASSERT_TRUE(RunUntil([&] { return ring->Turrets.IsAway(); }, 4.0f));
    ring->Turrets.CancelCast();

    Platform::Object::Destroy(boss->GetGameObject());
    Platform::Object::Destroy(ring->GetGameObject());
    Step(2);
    EXPECT_FALSE(projectiles->Hit(0)) << "the meteor's skill is gone";
    // A guard's or turret's death normally reports back to the boss's skill. Here that skill no
    // longer exists, so the kills must reach nothing.
    for (Entity* g : Summoned(GuardId)) Kill(*g);
    for (Entity* t : Summoned(TurretId)) Kill(*t);
    // Six seconds exceed both the 3 s guard delay and the longest gap between meteors, so
    // surviving timers would come due here.
    Step(300, 0.02f);
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
}

}  // namespace
}  // namespace EncounterTests

namespace EncounterTests {
namespace {

TEST_F(EvilBossSkillsTest, TheEvilBossTemplateInJsonCarriesItsLeapAndSpecials) {
    // The type names in the JSON are looked up while it is parsed, so all three registrations come
    // first.
    Npc::NpcTemplateTypes::Register();
    EvilBossTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "EvilBoss", "components": [
            {"type": "Animator"},
            {"type": "EvilBossUnit", "fields": {
                "UniqueId": 9900, "Team": 4, "Level": 12, "Health": 5000, "Range": 30, "MinDistance": 0.5,
                "HealthPercentageToStun": 20, "StunnedTime": 6, "HealthPercentageInFinalForm": 50,
                "BasicAttacks": [{"Cooldown": 2, "IsBasicAttack": true, "Damage": 30,
                                  "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}}],
                "JumpExplode": {"Cooldown": 12, "Range": 25, "Radius": 4, "Damage": 80,
                                "Cast": {"Animation": "Leap", "ClipDuration": 1.5, "Events": [
                                    {"EventName": "OnStartApply", "AnimationTime": 0.3}, {"EventName": "OnEndApply", "AnimationTime": 1.1},
                                    {"EventName": "OnSkillApply", "AnimationTime": 1.2}]}},
                "MeteorStorm": {"Cooldown": 1, "SpawnAmount": 5, "ScaleSize": true, "SpawnPoint": {"Delay": 0.5},
                                "Range": 6, "Radius": 2.5, "Damage": 45, "ProjectileCount": 8, "ProjectileInterval": 0.7,
                                "Cast": {"Animation": "Summon"}, "Jump": {"Animation": "Jump"}, "Fall": {"Animation": "Fall"}},
                "TurretAround": {"TurretSpawnAmount": 4, "TurretSpawnPoint": {"SpawnRadius": 9}, "MinionSpawnAmount": 3,
                                 "MinionSpawnPoint": {"SpawnRadius": 7}, "Cast": {"Animation": "Summon"},
                                 "Jump": {"Animation": "Jump"}, "Fall": {"Animation": "Fall"}}}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "EvilBoss");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* boss = loaded.Asset->Instantiate()->GetComponent<AuthoredEvilBossUnit>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->HealthPercentageToStun, 20);
    EXPECT_FLOAT_EQ(boss->HealthPercentageInFinalForm, 50.0f);
    ASSERT_EQ(boss->BasicAttacks.size(), 1u);
    // The pointers have to lead to the skills inside this very instance. Copied unchanged from the
    // template, they would lead to the template's skills.
    EXPECT_EQ(boss->JumpExplode, &boss->JumpExplodeSkill);
    EXPECT_EQ(boss->MeteorStorm, &boss->MeteorStormSkill);
    EXPECT_EQ(boss->TurretAround, &boss->TurretAroundSkill);
    EXPECT_EQ(boss->SummonMultiple, nullptr) << "left out of the template";
    // 1.1 - 0.3 = 0.8, compared with a tolerance because neither time is exact in binary.
    EXPECT_NEAR(boss->JumpExplodeSkill.FlightDuration(), 0.8f, 1e-5f) << "from OnStartApply to OnEndApply";
    const auto& meteor = boss->MeteorStormSkill.Definition;
    EXPECT_EQ(meteor.SpawnAmount, 5);
    EXPECT_TRUE(meteor.ScaleSize);
    EXPECT_FLOAT_EQ(meteor.SpawnPointBaseConfig.Delay, 0.5f);
    EXPECT_FLOAT_EQ(meteor.ProjectileInterval, 0.7f);
    EXPECT_FLOAT_EQ(meteor.AttackDefinition.Radius, 2.5f);
    EXPECT_EQ(meteor.SpawnPointBaseConfig.Options.Level, 3) << "max(1, 12 / 4)";
    const auto& ring = boss->TurretAroundSkill.Definition;
    EXPECT_EQ(ring.TurretSpawnAmount, 4);
    EXPECT_FLOAT_EQ(ring.TurretSpawnPointConfig.SpawnRadius, 9.0f);
    EXPECT_EQ(ring.MinionSpawnAmount, 3);
    EXPECT_FLOAT_EQ(ring.MinionSpawnPointConfig.SpawnRadius, 7.0f);
    // One basic attack plus the leap, the storm and the ring; the skill left out of the template
    // adds no entry.
    EXPECT_EQ(boss->BasicComponents.SkillCaster.Skills.size(), 4u);

    // Three ways to be malformed: a negative amount, a number where an object belongs, and an
    // object where a list belongs. Each must fail the load instead of falling back to defaults.
    for (const char* bad : {
             R"({"objects": [{"name": "B", "components": [{"type": "EvilBossUnit", "fields": {"TurretAround": {"TurretSpawnAmount": -1}}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "EvilBossUnit", "fields": {"MeteorStorm": 3}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "EvilBossUnit", "fields": {"BasicAttacks": {"Damage": 1}}}]}]})"}) {
        EXPECT_FALSE(Platform::SceneTemplate::Parse(nlohmann::json::parse(bad), "B")) << bad;
    }
}


// The specials call the units their templates name and the meteors their template names, found as
// every link of a unit is; a name that is no unit fails the boss's load.
TEST_F(EvilBossSkillsTest, TheSpecialsCallTheUnitsTheirTemplateNames) {
    Npc::NpcTemplateTypes::Register();
    EvilBossTemplateTypes::Register();
    TestSupport::TestMeleeUnit* guard = TestSupport::MakeUnitTemplate(Teams::HeroesTeam);
    TestSupport::TestMeleeUnit* turret = TestSupport::MakeUnitTemplate(Teams::HeroesTeam);
    Platform::GameObject* meteor = Platform::GameObject::Create("Meteor");
    // A hook shared by the whole program that turns names into templates. The lambda refers to
    // this test's local variables, so it must not outlive the test.
    Npc::NpcTemplateTypes::Templates = [&](std::string_view name) -> Platform::GameObject* {
        if (name == "Guard") return guard->GetGameObject();
        if (name == "Turret") return turret->GetGameObject();
        if (name == "Meteor") return meteor;
        return nullptr;
    };
    // Wraps the given fragment in a complete document, so that each case spells out the specials
    // alone.
    auto parse = [](const std::string& specials) {
        return Platform::SceneTemplate::Parse(
            nlohmann::json::parse(R"({"objects": [{"name": "EvilBoss", "components": [{"type": "EvilBossUnit", "fields": {)" + specials + "}}]}]}"),
            "EvilBoss");
    };
    auto loaded = parse(R"("MeteorStorm": {"SpawnPoint": {"ToSpawn": "Guard"}, "Projectile": "Meteor", "Cast": {"Animation": "Summon"}},
                           "TurretAround": {"TurretSpawnPoint": {"ToSpawn": "Turret"}, "MinionSpawnPoint": {"ToSpawn": "Guard"},
                                            "Cast": {"Animation": "Summon"}})");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* boss = loaded.Asset->Instantiate()->GetComponent<AuthoredEvilBossUnit>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->MeteorStormSkill.Definition.SpawnPointBaseConfig.ToSpawn.Get(), guard);
    EXPECT_EQ(boss->MeteorStormSkill.Definition.Projectile.Get(), meteor);
    EXPECT_EQ(boss->TurretAroundSkill.Definition.TurretSpawnPointConfig.ToSpawn.Get(), turret);
    EXPECT_EQ(boss->TurretAroundSkill.Definition.MinionSpawnPointConfig.ToSpawn.Get(), guard);
    // The first name is found but belongs to an object without a unit; the second is not found at
    // all. Both have to fail the load.
    for (const char* bad : {R"("MeteorStorm": {"SpawnPoint": {"ToSpawn": "Meteor"}, "Cast": {"Animation": "Summon"}})",
                            R"("TurretAround": {"TurretSpawnPoint": {"ToSpawn": "Nobody"}, "Cast": {"Animation": "Summon"}})"}) {
        EXPECT_FALSE(parse(bad)) << bad;
    }
    // Clears the hook before the locals it refers to go out of scope.
    Npc::NpcTemplateTypes::Templates = {};
}

}  // namespace
}  // namespace EncounterTests
