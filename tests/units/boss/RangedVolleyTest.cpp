/*
 * Drives two projectile volley skills, one shot while walking and one shot standing with a raised
 * weapon model, and checks their timing, aim, cooldown and clean-up. The fixture builds a boss
 * around a skill loaded from its asset; a test casts it, completes or fails the pre-caster where
 * there is one, and advances time with Step, mostly at 0.01 seconds a frame. Results are read from
 * shared recorders: projectiles holds launches and bakes, services holds effect, weapon and
 * animation calls. The recorders outlive a single boss, so looping tests destroy the boss after
 * each round and clear the records they count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RangedSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "units/boss/skills/ranged/BossRangedMoveMultipleProjectileIntervalAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedStationaryMultipleLineProjectileAttackComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossRangedMoveMultipleProjectileIntervalAttackComponent;
using BossSkills::BossRangedStationaryMultipleLineProjectileAttackComponent;
using Moving = BossRangedMoveMultipleProjectileIntervalAttackComponent;
using Standing = BossRangedStationaryMultipleLineProjectileAttackComponent;

// The attack-speed attribute that makes a level 1 boss attack at twice the speed.
constexpr float TwiceTheSpeed = 80.0f;

class RangedVolleyTest : public RangedSkillTestFixture {
protected:
    // The speed argument is the attack-speed attribute, not a factor: 0 keeps the asset's timings,
    // while TwiceTheSpeed halves them, so an interval of 0.5 becomes 0.25.
    Moving* MakeMoving(Bosses::BossController controller = Bosses::BossController::Player, float speed = 0.0f) {
        return MakeAs<Moving>("BossRangedMoveMultipleProjectileIntervalAttack", controller, speed);
    }
    Standing* MakeStanding(Bosses::BossController controller = Bosses::BossController::Player, float speed = 0.0f) {
        auto* s = MakeAs<Standing>("BossRangedStationaryMultipleLineProjectileAttack", controller, speed);
        // Baked by hand so that the bakes are on record before a test casts. The weapon copy does
        // not depend on this: the availability test below goes through MakeAs alone and still
        // finds one.
        s->Bake();
        return s;
    }
};

TEST_F(RangedVolleyTest, TheWalkingVolleyShootsAfterOneIntervalThenAtRandomPartsOfItUntilItsLengthHasPassed) {
    // ProjectileInterval 0.5 and Duration 3 in the asset, both divided by the attack speed.
    struct Case {
        const char* name;
        float attackSpeed;
        float interval;
        float duration;
    } cases[] = {{"attack speed 1", 0.0f, 0.5f, 3.0f}, {"attack speed 2", TwiceTheSpeed, 0.25f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this clear, the loop below would stamp the first round's launches as shots of
        // the second round.
        projectiles->Launches.clear();
        auto* s = MakeMoving(Bosses::BossController::Player, c.attackSpeed);
        EXPECT_EQ(s->UniqueComponentTypeId(), 380);
        EXPECT_EQ(s->PreCaster(), nullptr) << "a player's boss casts it at once";
        const float start = Platform::Time::time();
        s->Cast();
        EXPECT_TRUE(boss->SkillCasterComponent.Casting);
        std::vector<float> shots;
        float ended = -1.0f;
        // The 500 frames are 5 seconds, well over the longest expected channel of 3. A channel
        // that never ends leaves ended at -1 and fails the checks below instead of hanging the
        // test.
        for (int frame = 0; frame < 500 && ended < 0.0f; ++frame) {
            // Each new launch gets the time of the frame it was first seen in, so shot times are
            // exact only to about one frame of 0.01 seconds.
            Step(1, 0.01f);
            while (shots.size() < projectiles->Launches.size()) shots.push_back(Platform::Time::time() - start);
            if (!boss->SkillCasterComponent.Casting) ended = Platform::Time::time() - start;
            if (ended < 0.0f) {
                EXPECT_FLOAT_EQ(s->CurrentCooldown(), 0.0f) << "no cooldown while channelling";
            }
        }
        ASSERT_GE(shots.size(), 3u);
        // The tolerance is one and a half frames. At attack speed 2 the first shot must come
        // between 0.235 and 0.265 seconds, and no later gap may exceed 0.265.
        EXPECT_NEAR(shots[0], c.interval, 0.015f);
        for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_LE(shots[i] - shots[i - 1], c.interval + 0.015f) << i;
        // The channel ends on the first frame past its length, with room for two and a half
        // frames: for 3 seconds, later than 3 and no later than 3.025.
        EXPECT_GT(ended, c.duration);
        EXPECT_LE(ended, c.duration + 0.025f);
        EXPECT_NEAR(s->CurrentCooldown(), 12.0f, 0.02f) << "the cooldown starts when the channel ends";
        EXPECT_FALSE(Registered(s));
        // Walking by translation lasts only as long as the channel. A boss left in that mode would
        // not go back to being moved by its animations.
        EXPECT_EQ(boss->MovementComponent.CurrentBehaviour, Movement::MovementBehaviour::RootMotion);
        DestroyBoss();
    }
}

TEST_F(RangedVolleyTest, TheWalkingVolleyBakesOneProjectilePerIntervalAndAtLeastOne) {
    // The quantity is the duration divided by the interval, rounded down, with a floor of one: 3 /
    // 0.4 = 7.5 gives 7, 3 / 0.5 gives 6, and 1 / 2 = 0.5 would give 0 but is raised to 1. An
    // interval of zero also gives 1, so it must not end in a division.
    struct Case {
        float duration;
        float interval;
        int baked;
    } cases[] = {{3.0f, 0.4f, 7}, {3.0f, 0.5f, 6}, {1.0f, 2.0f, 1}, {3.0f, 0.0f, 1}};
    for (const auto& c : cases) {
        projectiles->Bakes.clear();
        auto* s = MakeMoving();
        // Changed after the boss has set the skill up, so the expected counts hold only if Bake
        // works from the definition as it is at the call.
        s->Definition.Duration = c.duration;
        s->Definition.ProjectileInterval = c.interval;
        // Drops whatever the setup itself recorded; the single bake asserted below then belongs to
        // the explicit call with the changed values.
        projectiles->Bakes.clear();
        s->Bake();
        ASSERT_EQ(projectiles->Bakes.size(), 1u);
        EXPECT_EQ(projectiles->Bakes[0].Quantity, c.baked) << c.duration << " / " << c.interval;
        DestroyBoss();
    }
}

TEST_F(RangedVolleyTest, APlayersWalkingBossStandsUntilATapAndWalksByTranslationWhileItShoots) {
    auto* s = MakeMoving();
    s->Cast();
    Step(3, 0.01f);
    EXPECT_EQ(boss->MovementComponent.CurrentBehaviour, Movement::MovementBehaviour::Translate);
    // The walk heads for the player's input position. Casting moves that position onto the boss,
    // so there is no distance left to walk until the player taps somewhere else; an old tap would
    // otherwise send the boss off at once.
    const Platform::Vector3 bossAt = boss->GetTransform()->Position();
    EXPECT_NEAR((services->PlayerInputPosition() - bossAt).magnitude(), 0.0f, 1e-4f) << "the marker was put on the boss";
    // A cancel has to hand movement back just as a channel that runs out does.
    s->CancelCast();
    EXPECT_EQ(boss->MovementComponent.CurrentBehaviour, Movement::MovementBehaviour::RootMotion);
}

TEST_F(RangedVolleyTest, AnAIWalkingVolleyTakesTheNextTargetWhenItsOwnDiesAndEndsWithoutOne) {
    auto* s = MakeMoving(Bosses::BossController::AI);
    auto* first = Enemy("First", {0, 0, 4});
    auto* second = Enemy("Second", {2, 0, 4});
    // Wide enough for both enemies, which stand 4 and about 4.47 from the origin, so that Second
    // can be found once First is gone.
    boss->CombatantComponent.Range.CurrentValue = 10.0f;
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, first);
    s->Cast();
    LastPreCaster()->Complete();
    Step(20, 0.01f);
    ASSERT_TRUE(boss->SkillCasterComponent.Casting);
    Platform::Object::Destroy(first->GetGameObject());
    // The destroy gets a frame before the death is reported, so the search for the next target
    // runs with First already gone. The death is reported by hand because destroying the object is
    // not relied on to do it.
    Step(1, 0.01f);
    CombatUtil::OnTargetDeath(boss->CombatantComponent, nullptr);
    Step(1, 0.01f);
    EXPECT_TRUE(boss->SkillCasterComponent.Casting) << "the channel goes on at the next enemy";
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), second);

    // The same steps again, now with nobody left to switch to: the channel must end by itself and
    // start its cooldown as a normal end would.
    Platform::Object::Destroy(second->GetGameObject());
    Step(1, 0.01f);
    CombatUtil::OnTargetDeath(boss->CombatantComponent, nullptr);
    Step(1, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "no enemy left in range: the channel ends";
    EXPECT_NEAR(s->CurrentCooldown(), 12.0f, 0.02f);
    EXPECT_FALSE(Registered(s));
}

TEST_F(RangedVolleyTest, ACancelledApproachStartsTheFullCooldownOfEitherVolley) {
    struct Case {
        const char* asset;
        float cooldown;
        // The walking volley approaches to its full 12, the standing one to 14 * 0.7 = 9.8.
        float approach;  // share of the attack range the AI walks to
    } cases[] = {{"BossRangedMoveMultipleProjectileIntervalAttack", 12.0f, 12.0f}, {"BossRangedStationaryMultipleLineProjectileAttack", 15.0f, 14.0f * 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        auto* s = Make(c.asset, Bosses::BossController::AI);
        ASSERT_NE(LastPreCaster(), nullptr);
        EXPECT_FLOAT_EQ(LastPreCaster()->Range, c.approach);
        Enemy("Target", {0, 0, 30});
        s->Cast();
        // Fails the approach before it arrives. No shot was fired, yet the whole cooldown is
        // charged, 12 or 15 seconds, and the boss is free for another skill.
        LastPreCaster()->Fail();
        EXPECT_FALSE(boss->SkillCasterComponent.Casting);
        EXPECT_FLOAT_EQ(s->CurrentCooldown(), c.cooldown);
        DestroyBoss();
    }
}

TEST_F(RangedVolleyTest, TheWalkingVolleysCircleTrailsItsShotByHalfARadius) {
    auto* s = MakeMoving();
    auto* target = Enemy("Target", {0, 0, 5});
    s->Cast();
    Step(60, 0.01f);
    ASSERT_FALSE(projectiles->Launches.empty());
    // The flight is pinned to +z so that the distances below can be worked out along one axis. The
    // circle's centre lies 0.5 behind the shot: at 4.3 it is at 3.8, which is 1.2 from the target
    // at 5 and a miss, while at 5.2 it is at 4.7, only 0.3 away and a hit.
    projectiles->Launches[0].Direction = {0, 0, 1};
    EXPECT_FALSE(projectiles->CheckAt(0, {0, 0, 4.3f})) << "0.7 ahead of the shot: 1.2 from the circle's centre";
    EXPECT_TRUE(projectiles->CheckAt(0, {0, 0, 5.2f}));
    // The centre is now at 4.9 and still covers the target, but this flight has already hit it:
    // health stays at 200 - 15 = 185.
    projectiles->CheckAt(0, {0, 0, 5.4f});
    EXPECT_FLOAT_EQ(Health(target), 185.0f) << "one flight hurts once";
    EXPECT_FALSE(std::isnan(projectiles->Launches[0].From.x));
}

TEST_F(RangedVolleyTest, AReleasedVolleyLeavesTheFrameLoopStopsItsEffectAndIsNotCalledByItsShots) {
    for (const char* asset : {"BossRangedMoveMultipleProjectileIntervalAttack", "BossRangedStationaryMultipleLineProjectileAttack"}) {
        SCOPED_TRACE(asset);
        projectiles->Launches.clear();
        auto* s = Make(asset, Bosses::BossController::Player);
        s->Bake();
        auto* target = Enemy("Target", {0, 0, 5});
        s->Cast();
        // A second and a half is enough for either volley to have fired while its channel is still
        // running, so the release below cuts into a live cast.
        Step(150, 0.01f);
        ASSERT_FALSE(projectiles->Launches.empty());
        // Make returns the base component type, so the loop interface is reached by a cross cast.
        // It must be taken before the boss goes: afterwards the pointer is only compared with the
        // list entries and not dereferenced.
        auto* updatable = dynamic_cast<Corvane::Gameplay::GameLoop::IUpdatable*>(s);
        ASSERT_TRUE(Registered(updatable));
        // The count carries over from the round before, so the check below compares against it
        // rather than against one.
        const std::size_t stopped = services->Stopped.size();
        DestroyBoss();
        EXPECT_FALSE(Registered(updatable));
        EXPECT_EQ(services->Stopped.size(), stopped + 1) << "the running effect was stopped";
        // Replays a hit at the target's own position for shots still in flight. Each must report
        // no hit and cost no health, because the skill that would deal the damage has been
        // released.
        for (std::size_t i = 0; i < projectiles->Launches.size(); ++i) EXPECT_FALSE(projectiles->CheckAt(i, {0, 0, 5}));
        EXPECT_FLOAT_EQ(Health(target), 200.0f);
        // Another second of frames without the boss, in which anything the skill left behind would
        // still get to run. The target is then removed so that the next round starts without it.
        Step(100, 0.01f);
        Platform::Object::Destroy(target->GetGameObject());
        Step(1, 0.01f);
    }
}

// The weapon copy is the skill's own: released with the skill, whether it was put away or is up in
// the hand, it goes with it rather than staying in the scene (the boss's scene keeps running here).
TEST_F(RangedVolleyTest, AReleasedStandingVolleyDestroysItsWeaponCopyPutAwayOrRaised) {
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "raised" : "put away");
        auto* s = MakeStanding();
        // An ObjectRef reads as null once its object is destroyed, so it can still be asked after
        // the release, where a raw pointer could not.
        const Platform::ObjectRef<Platform::GameObject> weapon = s->Weapon();
        ASSERT_NE(weapon.Get(), nullptr);
        if (raised) {
            s->Cast();
            // The weapon comes up some frames into the cast, not in Cast itself, so the test waits
            // for it, for at most 100 frames.
            for (int i = 0; i < 100 && !weapon->ActiveSelf(); ++i) Step(1, 0.01f);
            ASSERT_TRUE(weapon->ActiveSelf());
        }
        // Only the skill is released and the boss stays alive, so the copy cannot vanish merely
        // because its owner was destroyed. The frame that follows lets the destroy take effect.
        s->Release();
        Step(1, 0.01f);
        EXPECT_EQ(weapon.Get(), nullptr);
        DestroyBoss();
    }
}

// The standing volley's loop animation is baked beside its own clip, for the boss's race and class.
TEST_F(RangedVolleyTest, TheStandingVolleyBakesItsLoopAnimation) {
    services->Calls.clear();
    MakeStanding();
    EXPECT_GE(std::count(services->Calls.begin(), services->Calls.end(), "BakeSkillAnimation SkillLoop"), 1);
    // The recorder marks a bake requested without an owner. None may appear, since the owner is
    // where the race and class come from.
    EXPECT_EQ(std::count(services->Calls.begin(), services->Calls.end(), "BakeSkillAnimation SkillLoop (no owner)"), 0);
}

TEST_F(RangedVolleyTest, TheStandingWeaponGrowsAndShrinksByAStepPerFrame) {
    // Steps of 0.1 times the attack speed in length: 17 frames each way at speed 1 (ending at about
    // 0.98), 9 at speed 2 (reaching full size).
    struct Case {
        const char* name;
        float attackSpeed;
        int grow;
        // A step's length is shared by three equal axes, so each axis gains 0.1 / sqrt(3) = 0.0577
        // and 17 steps reach 0.9815; one more would pass 1. At speed 2 each axis gains 0.1155: 8
        // steps reach 0.924 and the ninth is held at 1.
        float fullScale;
        int shrink;
    } cases[] = {{"attack speed 1", 0.0f, 17, 0.9815f, 17}, {"attack speed 2", TwiceTheSpeed, 9, 1.0f, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->Calls.clear();
        auto* s = MakeStanding(Bosses::BossController::Player, c.attackSpeed);
        EXPECT_EQ(s->UniqueComponentTypeId(), 460);
        ASSERT_NE(s->Weapon(), nullptr);
        s->Cast();
        int grow = 0;
        int shrink = 0;
        float last = 0.0f;
        bool seen = false;
        float top = 0.0f;
        for (int frame = 0; frame < 1000; ++frame) {
            Step(1, 0.01f);
            Platform::GameObject* w = s->Weapon();
            // Frames before the weapon first shows are skipped. Once it has been seen, an inactive
            // weapon means it was put away, which ends the loop further down.
            if (!seen && !w->ActiveSelf()) continue;
            seen = true;
            const float x = w->GetTransform().LocalScale().x;
            // Counts frames by comparing with the scale of the frame before. As last starts at 0,
            // the first visible step counts as growth, and frames at a steady scale count for
            // neither side.
            if (x > last) ++grow;
            if (x < last) ++shrink;
            if (x > top) top = x;
            last = x;
            if (!w->ActiveSelf()) break;
        }
        EXPECT_EQ(grow, c.grow);
        EXPECT_NEAR(top, c.fullScale, 0.002f);
        EXPECT_EQ(shrink, c.shrink);
        EXPECT_FALSE(Registered(s));
        ASSERT_GE(services->Calls.size(), 2u);
        EXPECT_NE(std::find(services->Calls.begin(), services->Calls.end(), "HideWeapons"), services->Calls.end());
        // The boss's usual weapons are hidden for the volley, and bringing them back must be the
        // last call on record, after the raised copy has gone.
        EXPECT_EQ(services->Calls.back(), "ShowWeapons");
        EXPECT_FALSE(projectiles->Launches.empty());
        EXPECT_GT(s->CurrentCooldown(), 0.0f);
        DestroyBoss();
    }
}

TEST_F(RangedVolleyTest, StandingShotsSpreadAndVaryInReachAndAnAIBossTurnsToItsTargetAtGroundHeight) {
    auto* s = MakeStanding(Bosses::BossController::AI);
    // The target stands 3 above the ground, so a turn that took its height into account would tilt
    // the boss and fail the check on facing.y.
    auto* target = Hero("Target", {6, 3, 0});
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, target);
    s->Cast();
    LastPreCaster()->Complete();
    Step(250, 0.01f);
    ASSERT_GE(projectiles->Launches.size(), 3u);
    bool unnormalised = false;
    for (const auto& shot : projectiles->Launches) {
        // The variation in reach is carried by the length of the direction, while Range stays at
        // 14 for each shot. Normalising the direction anywhere on the way would make all shots
        // reach equally far.
        const float reach = shot.Direction.magnitude();
        EXPECT_GT(reach, 0.8f);
        EXPECT_LT(reach, 1.2f);
        // A single random length may fall very close to 1, so one shot that clearly differs is
        // enough.
        unnormalised = unnormalised || std::abs(reach - 1.0f) > 1e-3f;
        EXPECT_FLOAT_EQ(shot.Range, 14.0f);
    }
    EXPECT_TRUE(unnormalised);
    const Platform::Vector3 facing = boss->GetTransform()->Forward();
    EXPECT_GT(facing.x, 0.95f) << "turned half-way each frame towards the target";
    EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
}

// A player's standing volley aims where the finger is: once the weapon is up, each frame turns the
// boss half of the remaining way towards the input point (from facing +z to a point on +x: 45
// degrees off it after the first frame, 22.5 after the second), and a finger moved during the volley
// turns it again; the shots go where it faces.
TEST_F(RangedVolleyTest, APlayersStandingVolleyTurnsHalfTheRemainingWayToTheFingerEachFrame) {
    auto* s = MakeStanding(Bosses::BossController::Player);
    boss->GetTransform()->SetRotation(Platform::Quaternion::identity);
    services->SetPlayerInputPosition({10, 0, 0});
    s->Cast();
    Platform::GameObject* weapon = s->Weapon();
    ASSERT_NE(weapon, nullptr);
    // Stops on the last growing frame: after 16 steps the scale is 0.924, still under 0.95, and
    // after 17 it is 0.9815. The next frame is then the first in which the boss may turn.
    for (int frame = 0; frame < 200 && !(weapon->ActiveSelf() && weapon->GetTransform().LocalScale().x >= 0.95f); ++frame) Step(1, 0.01f);
    ASSERT_TRUE(weapon->ActiveSelf()) << "the weapon is up";
    // Measures the angle from +x on the ground plane, in degrees: facing +z reads 90 and facing
    // the finger at +x reads 0.
    const auto angleOffTheAim = [this] {
        const Platform::Vector3 f = boss->GetTransform()->Forward();
        return std::atan2(f.z, f.x) * 180.0f / 3.14159265f;
    };
    EXPECT_NEAR(angleOffTheAim(), 90.0f, 0.01f) << "no turn while the weapon grows";
    Step(1, 0.01f);
    EXPECT_NEAR(angleOffTheAim(), 45.0f, 0.01f);
    Step(1, 0.01f);
    EXPECT_NEAR(angleOffTheAim(), 22.5f, 0.01f);
    // Twenty more halvings bring 22.5 degrees down to practically nothing.
    Step(20, 0.01f);
    EXPECT_NEAR(angleOffTheAim(), 0.0f, 0.01f);
    services->SetPlayerInputPosition({0, 0, -10});
    Step(30, 0.01f);
    EXPECT_NEAR(boss->GetTransform()->Forward().z, -1.0f, 0.01f) << "the finger moved, the boss turned after it";
    // Shots fired during the turn are dropped, so only those launched after the boss has settled
    // on the new aim are judged.
    projectiles->Launches.clear();
    Step(30, 0.01f);
    ASSERT_FALSE(projectiles->Launches.empty());
    // Leaves room for spread and short shots: one of the shortest length, 0.8, can stray about 20
    // degrees before its z rises above -0.75.
    for (const auto& shot : projectiles->Launches) EXPECT_LT(shot.Direction.z, -0.75f) << "shot where it faces";
}

TEST_F(RangedVolleyTest, AStandingVolleyWithoutAWeaponModelWithTwoPointsIsOff) {
    struct Case {
        const char* name;
        bool raceListed;
        std::size_t children;
        bool available;
    } cases[] = {
        {"a model with two points", true, 2, true},
        {"no model for the race", false, 2, false},
        {"a model with one point", true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets how many points the model copies will have, and must come before MakeAs, since the
        // weapon is created while the boss sets the skill up.
        services->WeaponChildren = c.children;
        // The shape runs before that setup, so removing the Skeleton entry leaves the test boss's
        // race without a model to copy.
        auto* s = MakeAs<Standing>("BossRangedStationaryMultipleLineProjectileAttack", Bosses::BossController::Player, 0.0f, [&](Standing& skill) {
            if (!c.raceListed) std::erase_if(skill.Definition.Prefabs, [](const auto& m) { return m.Race == Bosses::BossRace::Skeleton; });
        });
        EXPECT_EQ(s->IsAvailable(), c.available);
        EXPECT_EQ(s->Weapon() != nullptr, c.available);
        DestroyBoss();
    }
}

TEST_F(RangedVolleyTest, ACancelBeforeTheWeaponIsRaisedLeavesTheFrameLoopAloneAndTheNextCastRaisesItFromNothing) {
    auto* s = MakeStanding();
    s->Cast();
    s->CancelCast();
    // Gives anything the cancelled cast left behind time to raise the weapon or join the frame
    // loop; neither may happen.
    Step(30, 0.01f);
    EXPECT_FALSE(Registered(s));
    EXPECT_FALSE(s->Weapon()->ActiveSelf());
    // Clears any cooldown from the first cast, which could otherwise block the second.
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(80, 0.01f);
    EXPECT_TRUE(s->Weapon()->ActiveSelf());
    EXPECT_TRUE(Registered(s));
}

}  // namespace
}  // namespace BossTests
