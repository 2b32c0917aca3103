/*
 * Steps a simulated level frame by frame to check two ranged unit skills: a volley that launches
 * seekers on timed ticks, and a fixed turret that turns to its target and fires lines. A test
 * places a dummy enemy and a shooter, steps until the skill reaches a certain phase, then reads
 * the launches, bakes and hits that the fixture's projectile recorder holds. The start of the
 * skill's cooldown serves as the mark for the volley's arrival and for the turret's shot. Rows of
 * a table share one recorder and one level, so each row clears the records it reads and destroys
 * its units before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/NpcLevel.h"
#include "support/NpcShotsFixture.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleUnit.h"
#include "units/npc/archetypes/StationaryContinuousLineUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using Kind = NpcProjectileKind;

// Seconds of game time per step. Loops count frames of this length, so 200 steps are 2 s, and the
// time tolerances below are written as multiples of it because a launch can only be seen on a
// frame boundary.
constexpr float VolleyFrame = 0.01f;

// Adds builders for the two shooters to the shared fixture. Both fill the skill's definition
// inside the creation callback and hand the unit to the controller afterwards, so the controller
// gets a fully configured unit.
class VolleyAndTurretTest : public TestSupport::NpcShotsFixture<7> {
protected:
    // Each template that is set gives one projectile per tick, so a volley with both the line and
    // the arc launches twice as often as its tick quantity says.
    RangedSeekerMultipleUnit* Volleyer(TicksSkillDefinitionWrapper ticks, bool withLine, bool withArc, float attackSpeed = 1.0f) {
        auto* unit = MakeNpcUnit<RangedSeekerMultipleUnit>({.Name = "Volleyer", .Team = Teams::HeroesTeam, .Range = 8.0f},
                                                           [&](RangedSeekerMultipleUnit& u) {
                                                               // The wanted speed is a factor, 2 meaning twice as
                                                               // fast, while the unit stores an attribute; the
                                                               // helper converts one into the other. Both values of
                                                               // the pair get the same number.
                                                               const float v = TestSupport::AttackSpeedAttributeFor(attackSpeed);
                                                               u.BasicComponents.Combatant.AttackSpeed = {v, v};
                                                               auto& d = u.Multiple.Definition;
                                                               d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, false};
                                                               // The first value is the reach, the third the damage
                                                               // and the fourth the radius around an impact: a hit
                                                               // here takes 9 health from enemies within 1 unit.
                                                               d.Attack = {8.0f, 0.0f, 9.0f, 1.0f, {}};
                                                               d.Ticks = ticks;
                                                               d.Cast.Animation.AnimationName = "Volley";
                                                               if (withLine) d.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(line);
                                                               if (withArc) d.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
                                                           });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // The turret keeps its attacks in a list and this builder adds exactly one, which is why the
    // tests may take Attacks.front(). The reference stays valid as long as no further attack is
    // added to the list.
    StationaryContinuousLineUnit* Turret(float shotInterval, float attackSpeed = 1.0f) {
        auto* unit = MakeNpcUnit<StationaryContinuousLineUnit>({.Name = "Turret", .Team = Teams::HeroesTeam, .Range = 6.0f},
                                                               [&](StationaryContinuousLineUnit& u) {
                                                                   const float v = TestSupport::AttackSpeedAttributeFor(attackSpeed);
                                                                   u.BasicComponents.Combatant.AttackSpeed = {v, v};
                                                                   auto& d = u.Attacks.emplace_back().Definition;
                                                                   d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 0.2f, 5, true};
                                                                   // The reach equals the unit's own range of 6. The
                                                                   // shot's range, the flight time in the bake test and
                                                                   // the distance at which the cast ends all rest on
                                                                   // this number, so changing it means changing those
                                                                   // rows too.
                                                                   d.Attack = {6.0f, 0.0f, 10.0f, 1.0f, {}};
                                                                   d.ShotInterval = shotInterval;
                                                                   d.LineProjectile = Platform::ObjectRef<Platform::GameObject>(line);
                                                                   d.Cast.Animation.AnimationName = "Attack";
                                                                   d.Cast.Animation.ClipName = "Attack";
                                                               });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // Steps until the condition holds (false after that many seconds).
    template <class F>
    bool StepUntil(F condition, float seconds = 5.0f) {
        // The condition is asked before each step, so one that already holds costs no frame, and
        // it is asked once more after the last step. A condition with a side effect, such as a
        // frame counter, therefore runs once more than the engine steps.
        for (float t = 0.0f; t < seconds; t += VolleyFrame) {
            if (condition()) return true;
            Platform::Engine::Step(VolleyFrame);
        }
        return condition();
    }

    static float HealthOf(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
};

TEST_F(VolleyAndTurretTest, AVolleyLaunchesOnEveryTickFromItsArrivalAndEndsAfterItsQuantity) {
    struct Case {
        const char* Name;
        TicksSkillDefinitionWrapper Ticks;
        bool Arc;
        float AttackSpeed;
        // Seconds after the arrival (the cooldown's start) of each launch.
        std::vector<float> Launches;
    };
    // Two rows pin down the edges of the tick settings: a quantity of 0 still launches once, and
    // an interval of 0 ends the volley after its first tick instead of launching all three at
    // once.
    const Case cases[] = {
        {"three ticks, no delay: the first inside the arrival", {0.0f, 3, 0.5f}, false, 1.0f, {0.0f, 0.5f, 1.0f}},
        {"an initial delay", {0.3f, 2, 0.2f}, false, 1.0f, {0.3f, 0.5f}},
        {"quantity 0 launches one tick", {0.0f, 0, 0.5f}, false, 1.0f, {0.0f}},
        {"quantity 1", {0.0f, 1, 0.5f}, false, 1.0f, {0.0f}},
        {"interval 0 with more ticks ends after the first", {0.0f, 3, 0.0f}, false, 1.0f, {0.0f}},
        {"both templates: two projectiles per tick", {0.0f, 2, 0.5f}, true, 1.0f, {0.0f, 0.0f, 0.5f, 0.5f}},
        {"attack speed 2 halves the delay and the interval", {0.2f, 3, 0.5f}, false, 2.0f, {0.1f, 0.35f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The recorder outlives the row; launches left from the row before would be counted as
        // this one's.
        projectiles->Launches.clear();
        MeleeBasicUnit* dummy = Dummy({5, 0, 0});
        RangedSeekerMultipleUnit* unit = Volleyer(c.Ticks, true, c.Arc, c.AttackSpeed);
        RangedSeekerMultipleAttackComponent& volley = unit->Multiple;
        // The cooldown is zero until the unit is in place and starts its cast, so the first frame
        // with a positive value is time zero for the expected launches.
        ASSERT_TRUE(StepUntil([&] { return volley.CurrentCooldown() > 0.0f; })) << "the unit reached its place";
        const float arrival = Platform::Time::time();
        // A tick without delay launches in the arrival frame itself, before the loop below starts
        // to look. Whatever is already recorded here therefore gets the time 0.
        std::vector<float> times(projectiles->Launches.size(), 0.0f);
        // The 200 frames cover 2 s, while the latest expected launch comes at 1 s. A surplus tick
        // would still fall inside the window and spoil the count.
        for (int f = 0; f < 200; ++f) {
            Platform::Engine::Step(VolleyFrame);
            while (times.size() < projectiles->Launches.size()) times.push_back(Platform::Time::time() - arrival);
        }
        ASSERT_EQ(times.size(), c.Launches.size());
        // A launch shows up on the first frame at or after its due time, so it may read up to one
        // frame late; the extra half frame absorbs rounding in the summed time.
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.Launches[i], 1.5f * VolleyFrame) << "launch " << i;
        for (const auto& launch : projectiles->Launches) EXPECT_EQ(launch.Target.Get(), dummy->GetTransform());
        EXPECT_FALSE(volley.IsCasting()) << "the volley ended";
        EXPECT_FALSE(volley.IsChannelling());
        // Both units go before the next row begins, so that the next volleyer has only its own
        // dummy to aim at.
        Platform::Object::Destroy(unit->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(VolleyFrame);
    }
}

// Follows one volley of three ticks through a hit, a miss and the death of its target. The
// target's health is set to zero but its object stays, so its transform can still be compared at
// the end.
TEST_F(VolleyAndTurretTest, AVolleyHitsAroundEachImpactAndGoesOnAtItsAimAfterTheTargetDies) {
    MeleeBasicUnit* dummy = Dummy({5, 0, 0});
    // Stands 4 units from the target, well outside the impact radius of 1, so any damage to it
    // would mean that the area is too wide.
    MeleeBasicUnit* bystander = Dummy({5, 0, 4});
    RangedSeekerMultipleUnit* unit = Volleyer({0.0f, 3, 0.5f}, true, false);
    unit->Bake();
    // Only the line template is set, so there is one bake. It is of the seeker kind although the
    // template sits in the definition's Line field.
    ASSERT_EQ(projectiles->Bakes.size(), 1u);
    EXPECT_EQ(projectiles->Bakes[0].ProjectileKind, Kind::Seeker);
    ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 1; }));
    EXPECT_TRUE(projectiles->Hit(0));
    EXPECT_FLOAT_EQ(HealthOf(*dummy), 1000.0f - 9.0f);
    EXPECT_FLOAT_EQ(HealthOf(*bystander), 1000.0f);
    // The result of a hit tells whether anyone was struck: false for an impact far from both
    // dummies.
    EXPECT_FALSE(projectiles->HitAt(0, {-20, 0, -20})) << "nobody near the impact";
    // Kills the target between the first and the second tick. The two ticks left are due 0.5 and 1
    // s after the first, inside the 2 s allowed below.
    AttributeUtil::SetAttributeCurrentValue(dummy->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 3; }, 2.0f)) << "the volley outlives its target";
    EXPECT_EQ(projectiles->Launches[2].Target.Get(), dummy->GetTransform());
}

// The first tick has launched and three more are due at 0.3, 0.6 and 0.9 s. The 150 frames after
// the destruction cover 1.5 s, so each of them would have shown up as a launch.
TEST_F(VolleyAndTurretTest, AVolleyerDestroyedWithATickPendingNeverLaunchesAgainNorHears) {
    Dummy({5, 0, 0});
    RangedSeekerMultipleUnit* unit = Volleyer({0.0f, 4, 0.3f}, true, false);
    ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 1; }));
    // Makes sure the case is the intended one: without a tick still to come, the count below would
    // stay at 1 for the wrong reason.
    ASSERT_TRUE(unit->Multiple.IsChannelling()) << "a tick is pending";
    Platform::Object::Destroy(unit->GetGameObject());
    for (int f = 0; f < 150; ++f) Platform::Engine::Step(VolleyFrame);
    EXPECT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_FALSE(projectiles->Hit(0)) << "the projectile in flight no longer reaches its skill";
    EXPECT_FALSE(projectiles->Forgotten.empty());
}

// The turret stands at the origin facing +z; its shots come 0.4 s into its 1 s "Attack" clip.
TEST_F(VolleyAndTurretTest, ATurretTurnsToItsTargetBeforeItShoots) {
    // The three places need no turn, a quarter turn and a half turn from the turret's starting
    // direction.
    struct Case {
        const char* Name;
        Platform::Vector3 Target;
    };
    const Case cases[] = {
        {"in front: at once", {0, 0, 4}},
        {"to the side", {4, 0, 0}},
        {"straight behind", {0, 0, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        projectiles->Launches.clear();
        MeleeBasicUnit* dummy = Dummy(c.Target);
        StationaryContinuousLineUnit* turret = Turret(1.5f);
        auto& attack = turret->Attacks.front();
        ASSERT_TRUE(StepUntil([&] { return attack.IsCasting(); }));
        int framesAiming = 0;
        // The counter sits in the condition, which runs once per frame, so it measures how long
        // the turret aims before its cooldown starts. It reads one more than the frames stepped.
        ASSERT_TRUE(StepUntil([&] {
            ++framesAiming;
            return attack.CurrentCooldown() > 0.0f;
        })) << "the turret shot";
        const Platform::Vector3 towards = c.Target.normalized();
        // A dot product of 0.99 allows the model to be about 8 degrees off. The launched line is
        // held to a much tighter bound below, so its direction has to point at the target itself
        // and not merely along the model.
        EXPECT_GE(Platform::Vector3::Dot(attack.Rig()->Forward(), towards), 0.99f) << "it faced its target when it shot";
        // The dot product is 1 for the target in front, 0 for the one at the side and -1 for the
        // one behind, so only the last two must show a turn.
        if (Platform::Vector3::Dot(Platform::Vector3::forward, towards) < 0.5f) {
            EXPECT_GT(framesAiming, 2) << "the turn took frames";
        }
        // The cooldown starts with the shot's animation, but the line leaves at the apply event
        // 0.4 s later, hence a second wait.
        ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 1; }, 1.0f));
        const auto& shot = projectiles->Launches[0];
        EXPECT_EQ(shot.ProjectileKind, Kind::Line);
        EXPECT_NEAR(Platform::Vector3::Dot(shot.Direction, towards), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(shot.Range, 6.0f);
        Platform::Object::Destroy(turret->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(VolleyFrame);
    }
}

// The spacing between shots is the interval divided by the attack speed: 1.5 s at speed 2 gives
// 0.75 s. Differences between launches are compared, so the time spent aiming and the wind-up of
// the first shot drop out.
TEST_F(VolleyAndTurretTest, ATurretShootsEveryIntervalOverItsAttackSpeedAndRestartsItsCooldown) {
    struct Case {
        float AttackSpeed;
        float Spacing;
    };
    // Nesting the speed and its spacing in a base keeps them together in the row's inner braces,
    // with the interval as the outer value.
    struct Row : Case {
        float Interval;
    };
    // The clip lasts 1 s and applies at 0.4 s: an interval of 0.5 s starts the next shot over the
    // last one's clip, still after its apply.
    const Row cases[] = {{{1.0f, 1.5f}, 1.5f}, {{2.0f, 0.75f}, 1.5f}, {{1.0f, 0.5f}, 0.5f}};
    for (const Row& c : cases) {
        SCOPED_TRACE(testing::Message() << "attack speed " << c.AttackSpeed << ", interval " << c.Interval);
        projectiles->Launches.clear();
        MeleeBasicUnit* dummy = Dummy({0, 0, 4});
        StationaryContinuousLineUnit* turret = Turret(c.Interval, c.AttackSpeed);
        std::vector<float> times;
        // Stops at the third launch, since three give two spacings. The cap of 500 frames is 5 s,
        // enough for two intervals of 1.5 s after the first shot.
        for (int f = 0; f < 500 && times.size() < 3; ++f) {
            Platform::Engine::Step(VolleyFrame);
            if (times.size() < projectiles->Launches.size()) times.push_back(Platform::Time::time());
        }
        ASSERT_EQ(times.size(), 3u);
        // The shot waits for its frame and its apply event for the next: two frames of play.
        EXPECT_NEAR(times[1] - times[0], c.Spacing, 2.5f * VolleyFrame);
        EXPECT_NEAR(times[2] - times[1], c.Spacing, 2.5f * VolleyFrame);
        EXPECT_TRUE(turret->Attacks.front().IsCasting()) << "one cast for all the shots";
        Platform::Object::Destroy(turret->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(VolleyFrame);
    }
}

// A turret's line flies its whole range while the next leaves an interval later: its bake makes as
// many lines as it has in the air at once, so that its pool never grows in the fight.
TEST_F(VolleyAndTurretTest, ATurretBakesTheLinesItHasInTheAirAtOnce) {
    // Baked is the number of whole intervals in a flight, plus one. At speed 5 a flight lasts 1.2
    // s, which holds two intervals of 0.5 s, so 3; at speed 4 it lasts 1.5 s, exactly three
    // intervals, and the result is 4, not 3. A speed of 0 gives no flight time and still bakes 1.
    struct Case {
        float LineSpeed;
        float Interval;
        int Baked;
    };
    // The turret's range is 6: a flight of 6 / speed seconds.
    const Case cases[] = {{0.0f, 0.5f, 1}, {12.0f, 1.5f, 1}, {5.0f, 0.5f, 3}, {4.0f, 0.5f, 4}, {2.0f, 0.5f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line speed " << c.LineSpeed << ", interval " << c.Interval);
        projectiles->Bakes.clear();
        projectiles->Launches.clear();
        // Has to be set before the bake, whose quantity depends on it.
        projectiles->LineSpeedValue = c.LineSpeed;
        MeleeBasicUnit* dummy = Dummy({0, 0, 4});
        StationaryContinuousLineUnit* turret = Turret(c.Interval);
        turret->Bake();
        int baked = 0;
        // Quantities are summed over the bakes of the line kind, so it makes no difference whether
        // the lines are asked for in one call or in several.
        for (const auto& bake : projectiles->Bakes) {
            if (bake.ProjectileKind == Kind::Line) baked += bake.Quantity;
        }
        EXPECT_EQ(baked, c.Baked);
        // The row with speed 0 stops at the count: a flight of 6 / 0 seconds cannot be measured.
        if (c.LineSpeed > 0.0f) {
            // The lines in the air at each launch, by the turret's own spacing, never outnumber the bake.
            const float flight = 6.0f / c.LineSpeed;
            std::vector<float> launchedAt;
            int mostInTheAir = 0;
            for (int f = 0; f < 1000; ++f) {
                Platform::Engine::Step(VolleyFrame);
                if (launchedAt.size() == projectiles->Launches.size()) continue;
                const float now = Platform::Time::time();
                launchedAt.push_back(now);
                // Counts the launches younger than one flight, the one just made included.
                const auto inTheAir = std::count_if(launchedAt.begin(), launchedAt.end(), [&](float at) { return now - at < flight; });
                mostInTheAir = std::max(mostInTheAir, static_cast<int>(inTheAir));
            }
            EXPECT_GT(launchedAt.size(), 4u) << "the turret kept shooting";
            EXPECT_LE(mostInTheAir, baked);
            // One fewer is accepted because a flight that is an exact multiple of the interval
            // sits on the edge: at speed 4 the line launched three intervals ago is 1.5 s old, and
            // the rounding to frames decides whether it still counts.
            EXPECT_GE(mostInTheAir, baked - 1) << "the bake makes no more than the air holds";
            // Out of range, the cast ends and the shots' timelines run out before the turret goes.
            dummy->GetTransform()->SetPosition({0, 0, 40});
            for (int f = 0; f < 200; ++f) Platform::Engine::Step(VolleyFrame);
        }
        Platform::Object::Destroy(turret->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(VolleyFrame);
    }
}

// The range is an open limit: at 5.9 the cast goes on, at exactly 6.0 it has ended. The dummy
// starts at 3 so that the cast can begin, and is moved afterwards.
TEST_F(VolleyAndTurretTest, ATurretStopsWhenItsTargetReachesItsRangeAndKeepsItsAim) {
    struct Case {
        float Distance;
        bool StillCasting;
    };
    const Case cases[] = {{5.9f, true}, {6.0f, false}, {9.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target at " << c.Distance);
        MeleeBasicUnit* dummy = Dummy({3, 0, 0});
        StationaryContinuousLineUnit* turret = Turret(1.5f);
        auto& attack = turret->Attacks.front();
        ASSERT_TRUE(StepUntil([&] { return attack.IsCasting(); }));
        for (int f = 0; f < 10; ++f) Platform::Engine::Step(VolleyFrame);
        dummy->GetTransform()->SetPosition({c.Distance, 0, 0});
        // The cast gets one frame to notice the new distance. The direction is read after it, and
        // a second frame then shows whether the model still turns.
        Platform::Engine::Step(VolleyFrame);
        const Platform::Vector3 aim = attack.Rig()->Forward();
        Platform::Engine::Step(VolleyFrame);
        EXPECT_EQ(attack.IsCasting(), c.StillCasting);
        // The attack is looked up by its address among the objects the loop updates: it must be
        // there while it aims and gone once the cast has ended.
        const auto& loop = GameLoop::GameLoopManager::Updatables();
        EXPECT_EQ(std::find(loop.begin(), loop.end(), &attack) != loop.end(), c.StillCasting) << "on the frame loop while it aims";
        if (!c.StillCasting) {
            EXPECT_NEAR(Platform::Vector3::Dot(attack.Rig()->Forward(), aim), 1.0f, 1e-5f) << "the model keeps its aim";
        }
        Platform::Object::Destroy(turret->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(VolleyFrame);
    }
}

// The direction of a shot is fixed when its animation starts, 0.4 s before the line leaves, and
// every line keeps its own record of whom it has hit.
TEST_F(VolleyAndTurretTest, ATurretShotKeepsTheDirectionOfItsStartAndHitsEachEnemyOncePerLine) {
    MeleeBasicUnit* dummy = Dummy({0, 0, 4});
    StationaryContinuousLineUnit* turret = Turret(1.5f);
    auto& attack = turret->Attacks.front();
    // The shot direction is zero until a shot starts, so a non-zero length marks the first frame
    // of the wind-up.
    ASSERT_TRUE(StepUntil([&] { return attack.ShotDirection().sqrMagnitude() > 0.0f; })) << "the shot's animation started";
    // Moved during the wind-up: the shot goes where the target stood.
    dummy->GetTransform()->SetPosition({1, 0, 4});
    ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 1; }, 1.0f));
    EXPECT_NEAR(Platform::Vector3::Dot(projectiles->Launches[0].Direction, Platform::Vector3::forward), 1.0f, 1e-5f);
    const float before = HealthOf(*dummy);
    // The result says that an enemy is within the line's radius, not that damage was dealt. Both
    // calls return true, yet only the first takes the 10 health.
    EXPECT_TRUE(projectiles->CheckLineAt(0, {1, 0, 4}));
    EXPECT_TRUE(projectiles->CheckLineAt(0, {1, 0, 4})) << "an enemy inside the radius, hit already or not";
    EXPECT_FLOAT_EQ(HealthOf(*dummy), before - 10.0f) << "once per line";
    ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 2; }, 3.0f));
    EXPECT_TRUE(projectiles->CheckLineAt(1, {1, 0, 4})) << "the next line has its own hits";
    EXPECT_FLOAT_EQ(HealthOf(*dummy), before - 20.0f);
}

// From the start of the first shot, its line leaves at 0.4 s, the second shot starts at 0.5 s, the
// second line would leave at 0.9 s and the first clip ends at 1 s. The turret is destroyed between
// 0.5 and 0.9 s.
TEST_F(VolleyAndTurretTest, ATurretDestroyedWhileTwoShotsPlayCallsNeitherShotAgain) {
    // The clip lasts 1 s and applies at 0.4 s: at an interval of 0.5 s the second shot starts while
    // the first one's clip still plays.
    projectiles->Launches.clear();
    MeleeBasicUnit* dummy = Dummy({0, 0, 4});
    StationaryContinuousLineUnit* turret = Turret(0.5f);
    // The count is global to the animation manager, so the test compares with the value before its
    // own shots and not with fixed numbers.
    const int before = Skills::SkillAnimationManager::RunningCount();
    ASSERT_TRUE(StepUntil([&] { return projectiles->Launches.size() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return Skills::SkillAnimationManager::RunningCount() == before + 2; }, 0.3f))
        << "the second shot started over the first";
    ASSERT_EQ(projectiles->Launches.size(), 1u) << "the second shot has not applied yet";
    Platform::Object::Destroy(turret->GetGameObject());
    for (int f = 0; f < 150; ++f) Platform::Engine::Step(VolleyFrame);
    EXPECT_EQ(projectiles->Launches.size(), 1u) << "the second shot never applied";
    EXPECT_EQ(Skills::SkillAnimationManager::RunningCount(), before) << "both timelines ended with the turret";
    Platform::Object::Destroy(dummy->GetGameObject());
    Platform::Engine::Step(VolleyFrame);
}

TEST_F(VolleyAndTurretTest, ATurretOrItsTargetDestroyedMidCastLeavesNothingBehind) {
    // The turret goes while it aims, while its shot's timeline runs and with a line in flight.
    for (const float seconds : {0.0f, 0.2f, 0.6f}) {
        SCOPED_TRACE(testing::Message() << seconds << " s into the shot");
        projectiles->Launches.clear();
        MeleeBasicUnit* dummy = Dummy({4, 0, 0});
        StationaryContinuousLineUnit* turret = Turret(1.5f);
        auto& attack = turret->Attacks.front();
        ASSERT_TRUE(StepUntil([&] { return attack.IsCasting(); }));
        // The target stands to the side, so at 0 s the turret is still turning and no cooldown has
        // started. The other two delays count from the start of the shot: at 0.2 s the line has
        // not left, at 0.6 s it is in the air, since it applies at 0.4 s.
        if (seconds > 0.0f) {
            ASSERT_TRUE(StepUntil([&] { return attack.CurrentCooldown() > 0.0f; }));
        }
        for (float t = 0.0f; t < seconds; t += VolleyFrame) Platform::Engine::Step(VolleyFrame);
        const std::size_t launched = projectiles->Launches.size();
        // The address is taken while the attack still exists. Afterwards it is only compared with
        // the loop's entries and never followed.
        const auto* gone = static_cast<GameLoop::IUpdatable*>(&attack);
        Platform::Object::Destroy(turret->GetGameObject());
        for (int f = 0; f < 150; ++f) Platform::Engine::Step(VolleyFrame);
        const auto& loop = GameLoop::GameLoopManager::Updatables();
        EXPECT_EQ(std::find(loop.begin(), loop.end(), gone), loop.end());
        EXPECT_EQ(projectiles->Launches.size(), launched);
        // There is a line to ask about only in the 0.6 s row. The checked point is where the dummy
        // stands, so false means that the line no longer reaches its skill.
        if (launched > 0) {
            EXPECT_FALSE(projectiles->CheckLineAt(0, {4, 0, 0}));
        }
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(VolleyFrame);
    }
    // The other way round: the target is destroyed and the turret stays, so the attack may still
    // be read afterwards.
    MeleeBasicUnit* dummy = Dummy({4, 0, 0});
    StationaryContinuousLineUnit* turret = Turret(1.5f);
    auto& attack = turret->Attacks.front();
    ASSERT_TRUE(StepUntil([&] { return attack.IsCasting(); }));
    Platform::Object::Destroy(dummy->GetGameObject());
    for (int f = 0; f < 10; ++f) Platform::Engine::Step(VolleyFrame);
    EXPECT_FALSE(attack.IsCasting()) << "the target's end ends the cast";
}

}  // namespace
