/*
 * Drives two NPC skills, a channel that damages enemies around its caster and a jump that lands on
 * its target, through an engine stepped frame by frame. Helpers build a unit holding one skill,
 * hand it to the unit controller, and the tests then read health, cooldown, casting state and
 * recorded effects. Most tests let the controller start the skill while one calls Cast directly.
 * The random source, engine, controller and follower list are shared state, so setup seeds,
 * teardown resets, and tests that loop over cases destroy their units before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/JumpExplodeComponent.h"
#include "units/npc/skills/MoveChannelAoEAroundAttackComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::Vector3;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;

using Channeller = OneSkillUnit<MoveChannelAoEAroundAttackComponent>;
using Jumper = OneSkillUnit<JumpExplodeComponent>;

class ChannelAndJumpTest : public TestSupport::EngineFixture {
protected:
    // Seconds per frame. Loop limits in the tests count frames, so 400 frames are 4 s.
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        // The seed is fixed before a unit exists, so random draws made while units are built or
        // choose skills repeat from run to run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        level = std::make_unique<TestSupport::NpcLevel>();
        gfx = Platform::GameObject::Create("CastGfx");
        gfx->SetActive(false);
    }
    // Undoes SetUp in reverse: the engine is reset while the level still exists, and the base
    // fixture goes last.
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // An enemy to be hit. Its first attack starts with a cooldown of 1e6, far longer than a test
    // lasts, so it does not strike back and disturb the health figures.
    MeleeBasicUnit* Dummy(Vector3 at, float health = 1000) {
        MeleeBasicUnit* dummy = MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = at, .Health = health});
        dummy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*dummy);
        return dummy;
    }

    // The callback fills in the definition before the unit reaches the controller, which may start
    // the skill on a later frame. The third Attack value is the damage: each tick takes 10 health
    // from an enemy it reaches.
    Channeller* Channel(TicksSkillDefinitionWrapper ticks) {
        auto* unit = MakeNpcUnit<Channeller>({.Name = "Channeller", .Range = 6}, [&](Channeller& u) {
            auto& d = u.Held.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 20.0f, 5, false};
            d.Attack = {2.0f, 0.0f, 10.0f, 4.0f, {}};
            d.Ticks = ticks;
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // Takes animation event names with their times in seconds. The span from OnStartApply to
    // OnEndApply is the flight, and a hit takes 30 health. The callback moves from the events, so
    // it must run once per unit.
    Jumper* Jump(std::vector<std::pair<const char*, float>> events) {
        auto* unit = MakeNpcUnit<Jumper>({.Name = "Jumper", .Range = 6}, [&](Jumper& u) {
            auto& d = u.Held.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 20.0f, 5, false};
            d.Attack = {6.0f, 0.0f, 30.0f, 1.5f, {}};
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipDuration = 1.0f;
            d.Cast.Animation.Events = Timeline(std::move(events));
            d.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // Sets health through AttributeUtil instead of writing the field that Health reads, so that
    // whatever reacts to the attribute change runs too. The tests rely on skills reacting inside
    // this call, before another frame.
    static void Kill(NpcUnit& unit) { AttributeUtil::SetAttributeCurrentValue(unit.BasicComponents.Attributes, AttributeType::Health, 0.0f); }

    // Raw pointer to an inactive object used as the cast effect by Channel and Jump. It must be
    // valid when those helpers are called, since their callbacks read it.
    Platform::GameObject* gfx = nullptr;
    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(ChannelAndJumpTest, TheChannelHitsAroundItselfOnEveryTickAndEndsAfterTheLast) {
    struct Case {
        const char* Name;
        TicksSkillDefinitionWrapper Ticks;
        int Hits;
        // How the unit walks: the end gives that back (a translating walker left on root motion,
        // which its walk lacks, would stand "moving" on the spot and never choose again).
        Movement::MovementBehaviour Walk = Movement::MovementBehaviour::RootMotion;
    };
    const Case cases[] = {
        {"three ticks, the first at once", {0.0f, 3, 0.5f}, 3},
        {"one tick after a delay", {0.3f, 1, 0.5f}, 1},
        {"an interval that cannot schedule ends after the first tick", {0.0f, 3, 0.0f}, 1},
        {"a translating walker", {0.0f, 3, 0.5f}, 3, Movement::MovementBehaviour::Translate},
    };
    // Each pass builds its own units and effect object, because the end of the pass destroys them.
    for (const Case& c : cases) {
        gfx = Platform::GameObject::Create("CastGfx");
        gfx->SetActive(false);
        MeleeBasicUnit* near = Dummy({1.5f, 0, 0});
        MeleeBasicUnit* far = Dummy({5.0f, 0, 0});
        Channeller* unit = Channel(c.Ticks);
        // The unit is built walking on root motion, so the behaviour is changed just for the case
        // that differs. This has to happen before the first frame, so that the channel starts from
        // the walk it must give back.
        if (c.Walk != Movement::MovementBehaviour::RootMotion) MovementUtil::ChangeBehaviour(unit->BasicComponents.Movement, c.Walk);
        auto& skill = unit->Held;
        bool channelled = false;
        // 4 s leave room for the approach and the longest channel, whose ticks fall 0, 0.5 and 1 s
        // after it begins. The cooldown is latched as the sign that the channel happened, since a
        // channel of one immediate tick may begin and end within a single frame.
        for (int f = 0; f < 400; ++f) {
            Step(1, Dt);
            channelled = channelled || skill.CurrentCooldown() > 0.0f;
            if (skill.IsChannelling()) {
                EXPECT_FALSE(skill.GetCanBeCancelled()) << c.Name;
                EXPECT_EQ(unit->BasicComponents.Movement.CurrentBehaviour, Movement::MovementBehaviour::Translate) << c.Name;
            }
        }
        EXPECT_TRUE(channelled) << c.Name;
        EXPECT_FALSE(skill.IsActive()) << c.Name;
        EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting) << c.Name;
        EXPECT_EQ(unit->BasicComponents.Movement.CurrentBehaviour, c.Walk) << c.Name << ": the walk it had";
        // With three hits the near dummy is left with 1000 - 30 = 970, so a tick that is lost or
        // doubled shows here.
        EXPECT_FLOAT_EQ(Health(*near), 1000.0f - 10.0f * static_cast<float>(c.Hits)) << c.Name;
        EXPECT_FLOAT_EQ(Health(*far), 1000.0f) << c.Name << ": outside the radius";
        EXPECT_GT(skill.CurrentCooldown(), 0.0f) << c.Name;
        ASSERT_FALSE(level->Presentation.StoppedGfx.empty()) << c.Name;
        // The expected handle is 1000 plus the number of effects shown so far, which makes it the
        // latest one: with two effects recorded it is 1002. Counting from the record keeps the
        // check right in later cases, as the level is shared by all of them.
        EXPECT_EQ(level->Presentation.StoppedGfx.back(), 1000 + static_cast<int>(level->Presentation.Gfx.size())) << c.Name << ": the held effect stops";
        for (NpcUnit* u : {static_cast<NpcUnit*>(near), static_cast<NpcUnit*>(far), static_cast<NpcUnit*>(unit)}) Platform::Object::Destroy(u->GetGameObject());
        Platform::Object::Destroy(gfx);
        // One frame after the destroy calls, before the next case puts its units on the same
        // spots.
        Step(1, Dt);
    }
}

TEST_F(ChannelAndJumpTest, TheChannelTakesTheNextEnemyWhenItsTargetDiesAndEndsWhenNoneIsLeft) {
    MeleeBasicUnit* first = Dummy({1.0f, 0, 0});
    MeleeBasicUnit* second = Dummy({-2.0f, 0, 0});
    // 100 ticks at 0.25 s take nearly 25 s, so within this test the channel cannot end by running
    // out of ticks.
    Channeller* unit = Channel({0.0f, 100, 0.25f});
    auto& skill = unit->Held;
    for (int f = 0; f < 200 && !skill.IsChannelling(); ++f) Step(1, Dt);
    ASSERT_TRUE(skill.IsChannelling());
    // Either enemy may be picked first, so the test follows the choice. If the target were
    // neither, chosen would be second and the assertion below would stop the test.
    MeleeBasicUnit* chosen = skill.CurrentTarget() == first ? first : second;
    MeleeBasicUnit* other = chosen == first ? second : first;
    ASSERT_EQ(skill.CurrentTarget(), chosen);
    const float cooldown = skill.CurrentCooldown();
    EXPECT_GT(cooldown, 0.0f) << "started when the channel began";
    Kill(*chosen);
    // No frame is stepped after the kill: the switch to the other enemy happens within the death
    // itself, and the channel is not interrupted.
    EXPECT_TRUE(skill.IsChannelling());
    EXPECT_EQ(skill.CurrentTarget(), other);
    // 0.1 s pass so that the cooldown has measurably dropped by the final comparison. A channel
    // that restarted its cooldown on changing target would fail there.
    Step(10, Dt);
    Kill(*other);
    Step(1, Dt);
    EXPECT_FALSE(skill.IsActive()) << "nobody left in range";
    EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting);
    EXPECT_GT(skill.CurrentCooldown(), 0.0f) << "the cooldown stays";
    EXPECT_LT(skill.CurrentCooldown(), cooldown);
}

TEST_F(ChannelAndJumpTest, TheChannelEndsWhenItsTargetDiesBeforeItArrivesAndCastsNothingWithoutOne) {
    Channeller* lonely = Channel({0.0f, 3, 0.5f});
    // Cast is called directly, so the skill has to turn down a cast without a target by itself and
    // leave the caster free.
    lonely->Held.Cast();
    EXPECT_FALSE(lonely->Held.IsActive()) << "no enemy in range";
    EXPECT_FALSE(lonely->BasicComponents.SkillCaster.Casting);

    MeleeBasicUnit* target = Dummy({1.0f, 0, 0});
    // No frame runs in this test. Cast has to find the dummy at once, and the kill has to end the
    // skill at once.
    lonely->Held.Cast();
    ASSERT_TRUE(lonely->Held.IsActive());
    EXPECT_TRUE(lonely->BasicComponents.SkillCaster.Casting);
    EXPECT_TRUE(lonely->Held.GetCanBeCancelled()) << "still approaching";
    Kill(*target);
    EXPECT_FALSE(lonely->Held.IsActive());
    EXPECT_FALSE(lonely->BasicComponents.SkillCaster.Casting);
    // An exact zero: the cooldown begins with the channel and not with the approach, so a cast
    // broken off earlier costs nothing.
    EXPECT_EQ(lonely->Held.CurrentCooldown(), 0.0f) << "no cooldown before the channel began";
}

TEST_F(ChannelAndJumpTest, AChannellerDestroyedMidChannelIsNeverReachedByItsTimerOrFollower) {
    MeleeBasicUnit* target = Dummy({1.0f, 0, 0});
    Channeller* unit = Channel({0.0f, 100, 0.1f});
    for (int f = 0; f < 200 && !unit->Held.IsChannelling(); ++f) Step(1, Dt);
    ASSERT_TRUE(unit->Held.IsChannelling());
    Platform::Object::Destroy(unit->GetGameObject());
    Step(1, Dt);
    // Read one frame after the destroy, so a tick in that frame would not count. The 100 frames
    // that follow cover about ten ticks of 0.1 s, and a single one would change the health.
    const float health = Health(*target);
    Step(100, Dt);
    EXPECT_FLOAT_EQ(Health(*target), health) << "no tick of a channel whose unit is gone";
    EXPECT_EQ(Unit::Movement::FollowerManager::Count(), 0) << "its follower left with it";
}

TEST_F(ChannelAndJumpTest, TheJumpFliesTheEventSpanOntoTheGroundUnderItsTargetAndHitsThere) {
    // The target floats at height 0.5 so that a landing point copied from its position would
    // differ from one on the ground.
    MeleeBasicUnit* target = Dummy({4.0f, 0.5f, 0});
    MeleeBasicUnit* bystander = Dummy({-5.0f, 0, 0});
    Jumper* unit = Jump({{"OnStartApply", 0.2f}, {"OnEndApply", 0.7f}, {"OnSkillApply", 0.75f}});
    auto& jump = unit->Held;
    EXPECT_FLOAT_EQ(jump.FlightDuration(), 0.5f);
    std::vector<float> xs;
    int flightFrames = 0;
    for (int f = 0; f < 300; ++f) {
        Step(1, Dt);
        if (jump.IsFlying()) {
            ++flightFrames;
            xs.push_back(unit->GetTransform()->Position().x);
        }
    }
    // 0.7 - 0.2 gives a flight of 0.5 s, about 50 frames. The tolerance of 0.03 allows three
    // frames either way.
    EXPECT_NEAR(flightFrames * Dt, 0.5f, 0.03f);
    // The target lies in the +x direction, so x may pause but must not fall back during the
    // flight.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);
    const Vector3 landing = jump.LandingPoint();
    EXPECT_FLOAT_EQ(landing.y, 0.0f) << "the landing point lies on the ground";
    EXPECT_FLOAT_EQ(landing.x, 4.0f);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(Health(*target), 970.0f) << "hit where it landed";
    EXPECT_FLOAT_EQ(Health(*bystander), 1000.0f);
    EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting);
    EXPECT_FALSE(jump.IsFlying());
}

// All three events at 0.3 s give a flight of 0 s. Flying is sampled after each frame, so the jump
// must start and land inside one frame and still reach x = 3.
TEST_F(ChannelAndJumpTest, AJumpWhoseFlightEventsCoincideLandsAtOnce) {
    Dummy({3.0f, 0, 0});
    Jumper* unit = Jump({{"OnStartApply", 0.3f}, {"OnEndApply", 0.3f}, {"OnSkillApply", 0.3f}});
    EXPECT_FLOAT_EQ(unit->Held.FlightDuration(), 0.0f);
    bool flew = false;
    for (int f = 0; f < 200; ++f) {
        Step(1, Dt);
        flew = flew || unit->Held.IsFlying();
    }
    EXPECT_FALSE(flew);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, 3.0f);
}

TEST_F(ChannelAndJumpTest, AJumpOntoTheSpotItStandsOnKeepsItsFacing) {
    MeleeBasicUnit* target = Dummy({0, 0, 0});
    Jumper* unit = Jump({{"OnStartApply", 0.2f}, {"OnEndApply", 0.5f}, {"OnSkillApply", 0.55f}});
    // A yaw of 90 degrees points forward along +x, which differs from the unrotated facing, so a
    // reset of the rotation would show.
    const auto facing = Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    unit->GetTransform()->SetRotation(facing);
    bool flew = false;
    for (int f = 0; f < 200; ++f) {
        Step(1, Dt);
        flew = flew || unit->Held.IsFlying();
    }
    // Without this the facing checks would also pass if the unit had never jumped.
    ASSERT_TRUE(flew) << "the jump was cast";
    const Vector3 forward = unit->GetTransform()->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f) << "no direction to turn to: the unit faces where it faced";
    // Start and landing coincide, so the direction between them has zero length, and normalising
    // it by plain division would give NaN. The z part is not covered by the check above.
    EXPECT_TRUE(std::isfinite(forward.x) && std::isfinite(forward.z));
    EXPECT_FLOAT_EQ(Health(*target), 970.0f);
}

TEST_F(ChannelAndJumpTest, TheTargetsDeathEndsTheJumpOnlyBeforeTheLeap) {
    struct Case {
        const char* Name;
        float KillAfter;
        bool Ends;
    };
    // The unit reaches its place at the first re-target (0.4 s); the animation starts then.
    for (const Case c : {Case{"while approaching", 0.1f, true}, Case{"mid-flight", 0.7f, false}}) {
        MeleeBasicUnit* target = Dummy({4.0f, 0, 0});
        Jumper* unit = Jump({{"OnStartApply", 0.2f}, {"OnEndApply", 0.7f}, {"OnSkillApply", 0.75f}});
        for (int f = 0; f < 30 && !unit->Held.IsCasting(); ++f) Step(1, Dt);
        ASSERT_TRUE(unit->Held.IsCasting()) << c.Name;
        // Rounding matters because 0.7f / 0.01f need not be exactly 70. Counted from the cast, the
        // animation starts at 0.4 s and the flight lasts from 0.6 to 1.1 s, so 0.1 s falls in the
        // approach and 0.7 s in the air.
        Step(Platform::Mathf::FloatToInt(std::round(c.KillAfter / Dt)), Dt);
        Kill(*target);
        EXPECT_EQ(!unit->Held.IsCasting(), c.Ends) << c.Name;
        // One more second takes the second case to 1.7 s, past both its landing and the end of its
        // 1 s clip at 1.4 s.
        Step(100, Dt);
        EXPECT_FALSE(unit->Held.IsCasting()) << c.Name;
        EXPECT_FALSE(unit->Held.IsFlying()) << c.Name;
        for (NpcUnit* u : {static_cast<NpcUnit*>(target), static_cast<NpcUnit*>(unit)}) Platform::Object::Destroy(u->GetGameObject());
        Step(1, Dt);
    }
}

TEST_F(ChannelAndJumpTest, AJumperDestroyedMidFlightLeavesTheFrameLoop) {
    Dummy({4.0f, 0, 0});
    // A flight of 0.85 s leaves plenty of it to go when the unit is destroyed.
    Jumper* unit = Jump({{"OnStartApply", 0.05f}, {"OnEndApply", 0.9f}, {"OnSkillApply", 0.95f}});
    for (int f = 0; f < 200 && !unit->Held.IsFlying(); ++f) Step(1, Dt);
    ASSERT_TRUE(unit->Held.IsFlying());
    // Taken as the interface type while the unit lives, since that is the pointer type the loop's
    // list holds. Later it is compared as an address and not dereferenced.
    const GameLoop::IUpdatable* held = &unit->Held;
    Platform::Object::Destroy(unit->GetGameObject());
    Step(100, Dt);
    GameLoop::GameLoopManager::UpdateUpdatablesList();
    const auto& loop = GameLoop::GameLoopManager::Updatables();
    EXPECT_EQ(std::find(loop.begin(), loop.end(), held), loop.end());
    EXPECT_EQ(Unit::Movement::FollowerManager::Count(), 0);
}

}  // namespace
