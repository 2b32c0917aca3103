/*
 * Runs area-damage, combo, timed-spin and multi-summon skills of NPC units in simulated frames of
 * 0.01 s and checks what they leave behind: health, slow status, cooldowns, hit counts and free
 * pool entries. The fighting scenes pair a unit from Caster with targets from Dummy and hand the
 * caster to BasicUnitController, which starts the skill while Step advances the engine. Events on
 * a Timeline decide when an animated skill applies its effect. The spin tests destroy one case's
 * units before the next case, because all cases of a test share one level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/MeleeDamageAroundComponent.h"
#include "units/npc/skills/SummonMultipleComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;

// Builds the level and the effect manager for each test and takes them down in reverse order.
// Units belong to their game objects, so the tests hold plain pointers that must not be used once
// the object is destroyed.
class MeleeAreaAndRingSummonsTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed repeats the same random draws on each run, so a failure can be reproduced.
        Wrappers::CVRandom::GlobalRandom().SetSeed(6);
        level = std::make_unique<TestSupport::NpcLevel>();
        ApplicableEffectManager::Setup();
    }
    void TearDown() override {
        // The engine is reset first, while the effect manager, the pool and the level still exist
        // for whatever the reset tears down.
        Platform::Engine::Reset();
        ApplicableEffectManager::Release();
        // The pool is set up by one test alone, so its release depends on the flag that test
        // raises.
        if (scenePool_) Pool::Scene::ScenePool::Release();
        level.reset();
        EngineFixture::TearDown();
    }

    // Makes a passive target. With the default 1000 health, the damage taken can be read directly
    // as the difference from 1000.
    MeleeBasicUnit* Dummy(Platform::Vector3 at, float health = 1000) {
        // CanBeSlowed is added to the default flags rather than replacing them, so a missing slow
        // cannot be put down to the dummy's flags.
        const std::uint32_t flags = TestSupport::MeleeUnitSettings{}.Flags | EntityContraint::CanBeSlowed;
        MeleeBasicUnit* dummy =
            MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = at, .Health = health, .Flags = flags});
        // A cooldown of a million seconds outlasts any test here, so the dummy's own attack never
        // becomes ready and cannot disturb the health counts.
        dummy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*dummy);
        return dummy;
    }

    // Builds a unit that holds a single skill of the given type. The definition gets common values
    // first, then configure may overwrite them, and activation comes last. The skill's set-up has
    // already run when this returns: the spin test finds its range scaled at once. A definition
    // changed after the call therefore misses that set-up.
    template <class Skill, class Configure>
    OneSkillUnit<Skill>* Caster(Configure configure, int unitLevel = 1, Platform::Vector3 scale = {1, 1, 1}) {
        Platform::GameObject* go = TestSupport::MakeNpcObject({.Name = "Caster"});
        go->GetTransform().SetLocalScale(scale);
        auto* unit = go->AddComponent<OneSkillUnit<Skill>>();
        TestSupport::ShapeNpcUnit(*unit, {.Name = "Caster", .Team = Teams::HeroesTeam, .Level = unitLevel, .Health = 500, .Range = 5});
        auto& d = unit->Held.Definition;
        d.BasicDefinition = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, false};
        d.CastDefinition.Animation.AnimationName = "Attack";
        d.CastDefinition.Animation.ClipName = "Attack";
        d.CastDefinition.Animation.ClipDuration = 2.0f;
        configure(d);
        // Activation must follow configure, since the set-up it brings about reads the finished
        // definition and the unit's scale, level and team.
        go->SetActive(true);
        return unit;
    }

    // Rounds the number of frames instead of truncating it, because a float quotient such as 0.3 /
    // 0.01 can fall just below the whole number and would lose a frame. Step(0.02f) runs two
    // frames.
    void Step(float seconds) {
        for (int f = 0; f < Platform::Mathf::FloatToInt(std::round(seconds / Dt)); ++f) Platform::Engine::Step(Dt);
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
    // Set once ScenePool::Setup has run, so that TearDown knows there is a pool to release.
    bool scenePool_ = false;
};

// The reach is the defined 2 times the unit's scale. At scale 1 it stays 2 and misses the dummy at
// 2.5; at scale 1.5 it becomes 3 and the dummy takes 20, leaving 980.
TEST_F(MeleeAreaAndRingSummonsTest, TheSpinHitsAroundTheUnitAndScalesItsReachOnceBySize) {
    struct Case {
        float Scale;
        float Range;
        float Radius;
    };
    for (const Case c : {Case{1.0f, 2.0f, 2.0f}, Case{1.5f, 3.0f, 3.0f}}) {
        SCOPED_TRACE(c.Scale);
        // A distance of 2.5 lies between the two reaches, so the dummy's health tells whether the
        // scale was applied to the hit itself and not just to the definition.
        auto* near = Dummy({2.5f, 0, 0});
        auto* spinner = Caster<MeleeDamageAroundComponent>(
            [](MeleeDamageAroundDefinition& d) {
                d.AttackDefinition = {2.0f, 0.0f, 20.0f, 2.0f, {}};
                d.CastDefinition.Animation.Events = Timeline({{"OnSkillApply", 0.5f}});
            },
            1, {c.Scale, c.Scale, c.Scale});
        auto& spin = spinner->Held;
        EXPECT_FLOAT_EQ(spin.Definition.AttackDefinition.Range, c.Range);
        EXPECT_FLOAT_EQ(spin.Definition.AttackDefinition.Radius, c.Radius);
        // A second set-up of the same skill must not multiply again: at scale 1.5 the radius has
        // to stay 3 and not grow to 4.5.
        spin.Setup();
        EXPECT_FLOAT_EQ(spin.Definition.AttackDefinition.Radius, c.Radius) << "scaled once, not again";
        BasicUnitController::Instance()->AddEntity(*spinner);
        // One second covers the apply event at 0.5 s but is shorter than the 2 s clip, so there is
        // time for a single hit.
        Step(1.0f);
        EXPECT_FLOAT_EQ(near->BasicComponents.Alive.Health.CurrentValue, c.Scale > 1.0f ? 980.0f : 1000.0f)
            << "the dummy stands 2.5 from the spinner";
        // Both units go before the next case, otherwise the next spinner would share the level
        // with them. The two frames let the removal take effect.
        Platform::Object::Destroy(spinner->GetGameObject());
        Platform::Object::Destroy(near->GetGameObject());
        Step(0.02f);
    }
}

// Each OnSkillApply deals the normal damage and OnEndApply deals the last attack's damage,
// followed by the slow for those still alive. The tough dummy ends at 1000 - 30 - 6 = 964 and is
// slowed.
TEST_F(MeleeAreaAndRingSummonsTest, TheComboHitsAtEveryApplyThenLastHitsAndSlowsOnlyTheSurvivors) {
    auto* tough = Dummy({1.0f, 0, 0}, 1000);
    // With 35 health this dummy survives the three hits of 10 with 5 left, and the last hit of 6
    // kills it. A value of 30 or less would die too early, and one above 36 would live to be
    // slowed.
    auto* frail = Dummy({-1.0f, 0, 0}, 35);
    auto* fighter = Caster<MeleeMultipleLineDamageSlowComponent>([](MeleeMultipleLineDamageSlowDefinition& d) {
        d.AttackDefinition = {2.0f, 0.0f, 10.0f, 2.0f, {}};
        d.LastAttackDefinition = {2.0f, 0.0f, 6.0f, 2.0f, {}};
        d.ApplySlow = true;
        d.SlowToApplyOnLastDamage = {1.0f, 5.0f, {}};
        // The repeated event name is intended: each entry is a separate hit. All four events fall
        // within the 2 s that the test steps.
        d.CastDefinition.Animation.Events =
            Timeline({{"OnSkillApply", 0.3f}, {"OnSkillApply", 0.6f}, {"OnSkillApply", 0.9f}, {"OnEndApply", 1.2f}});
    });
    BasicUnitController::Instance()->AddEntity(*fighter);
    Step(2.0f);
    EXPECT_FLOAT_EQ(tough->BasicComponents.Alive.Health.CurrentValue, 1000.0f - 3 * 10.0f - 6.0f);
    EXPECT_TRUE(StatusUtil::HasStatus(tough->BasicComponents.Status, EntityStatus::Slowed));
    EXPECT_LE(frail->BasicComponents.Alive.Health.CurrentValue, 0.0f) << "30 from the three hits, the last one kills";
    EXPECT_FALSE(StatusUtil::HasStatus(frail->BasicComponents.Status, EntityStatus::Slowed)) << "the last hit killed it: no slow";
}

// Runs the spin once with and once without a start event in its animation. Both must follow the
// same schedule, counted from the frame on which the cast is first seen.
TEST_F(MeleeAreaAndRingSummonsTest, TheTimedSpinHitsEverySecondEndsAfterItsDurationAndOnlyThenStartsItsCooldown) {
    for (const bool withStart : {true, false}) {
        SCOPED_TRACE(withStart ? "started by its start event" : "an animation without a start event starts at the cast");
        auto* dummy = Dummy({1.0f, 0, 0});
        auto* spinner = Caster<MoveDamageIntervalComponent>([withStart](MoveDamageIntervalDefinition& d) {
            d.BasicDefinition.Cooldown = 4.0f;
            d.AttackDefinition = {2.0f, 0.0f, 10.0f, 2.0f, {}};
            d.Duration = 3.0f;
            d.DamageInterval = 1.0f;
            // The timeline has no apply event, so the hits can come only from DamageInterval.
            d.CastDefinition.Animation.Events = Timeline({}, withStart);
        });
        auto& spin = spinner->Held;
        BasicUnitController::Instance()->AddEntity(*spinner);
        // A negative time means the moment has not been seen yet, which the loop below also uses
        // as its state.
        float started = -1.0f;
        float ended = -1.0f;
        std::vector<float> frames;  // the game time of every frame after the cast's, up to its end
        // The limit of 600 frames, or 6 s, leaves room for the 3 s spin and ends the loop if the
        // spin never does.
        for (int f = 0; f < 600 && ended < 0.0f; ++f) {
            Platform::Engine::Step(Dt);
            // This check stands before the one that sets the start time, so the cast's own frame
            // is left out, while the frame on which the spin ends is still recorded.
            if (started >= 0.0f) frames.push_back(Platform::Time::time());
            if (started < 0.0f && spin.IsCasting()) {
                started = Platform::Time::time();
                EXPECT_FALSE(spin.GetCanBeCancelled()) << "the controller cannot replace it";
                EXPECT_LE(spin.CurrentCooldown(), 0.0f) << "no cooldown at the cast";
            }
            if (started >= 0.0f && ended < 0.0f && !spin.IsCasting()) ended = Platform::Time::time();
        }
        ASSERT_GE(started, 0.0f);
        ASSERT_GE(ended, 0.0f) << "it ends";
        EXPECT_NEAR(ended - started, 3.0f, 0.03f) << "on the first frame after its duration";
        // The rule on those frames: the spin ends on the first frame past cast + 3 s; before that, a
        // frame at or after the next hit's time hits, and the next hit is due a second after that frame.
        int expected = 0;
        // The next hit is counted from the frame that hit, not from a fixed grid, so small delays
        // add up. If the second hit falls at 2.01 s, the third would be due at 3.01 s and is lost.
        float next = started + 1.0f;
        const float end = started + 3.0f;
        for (const float now : frames) {
            // The comparison is strict: a frame exactly at the end time still belongs to the spin
            // and may hit.
            if (now > end) break;
            if (now >= next) {
                ++expected;
                next = now + 1.0f;
            }
        }
        EXPECT_EQ(spin.Hits(), expected);
        // Float rounding of the frame times decides whether a third hit fits in, so only two hits
        // are demanded here; the exact number is compared with the replay above.
        EXPECT_GE(expected, 2);
        EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 1000.0f - 10.0f * static_cast<float>(spin.Hits()));
        EXPECT_NEAR(spin.CurrentCooldown(), 4.0f, 0.02f) << "its cooldown starts at its end";
        Platform::Object::Destroy(spinner->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Step(0.02f);
    }
}

// With four summons the angle between neighbours is 90 degrees, and the offset is the sine on x
// and the cosine on z, times the radius. Index 1 thus lands at (4, 0, 0).
TEST_F(MeleeAreaAndRingSummonsTest, RingOffsetsStartAtPlusZAndGoRoundAtEqualAngles) {
    struct Case {
        int Index;
        Platform::Vector3 Offset;
    };
    const float r = 4.0f;
    const Case cases[] = {{0, {0, 0, r}}, {1, {r, 0, 0}}, {2, {0, 0, -r}}, {3, {-r, 0, 0}}};
    for (const Case& c : cases) {
        const Platform::Vector3 offset = SummonMultipleAroundComponent::RingOffset(c.Index, 4, 4);
        // The sine and cosine of these angles are not exactly zero in floats, hence the tolerance
        // on x and z. The height takes no part in the turn and is compared as zero.
        EXPECT_NEAR(offset.x, c.Offset.x, 1e-5f) << "summon " << c.Index;
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        EXPECT_NEAR(offset.z, c.Offset.z, 1e-5f) << "summon " << c.Index;
    }
}

// The level is divided by four, rounded down and raised to at least 1: 12 gives 3, 7 gives 1, and
// 2 would give 0 but becomes 1.
TEST_F(MeleeAreaAndRingSummonsTest, InPlaceSummonsAreAQuarterOfTheCastersLevelAtLeastOne) {
    struct Case {
        int CasterLevel;
        int SummonLevel;
    };
    for (const Case c : {Case{7, 1}, Case{12, 3}, Case{2, 1}, Case{1, 1}}) {
        // Nothing is configured, so the level and team read below were written by the skill's own
        // set-up from the caster.
        auto* ring = Caster<SummonMultipleAroundComponent>([](SummonMultipleAroundDefinition&) {}, c.CasterLevel);
        auto* burst = Caster<SummonMultipleComponent>([](SummonMultipleDefinition&) {}, c.CasterLevel);
        EXPECT_EQ(ring->Held.Definition.SpawnPointBaseConfig.Options.Level, c.SummonLevel) << "caster level " << c.CasterLevel;
        EXPECT_EQ(burst->Held.Definition.SpawnPointBaseConfig.Options.Level, c.SummonLevel) << "caster level " << c.CasterLevel;
        EXPECT_TRUE(ring->Held.Definition.SpawnPointBaseConfig.Options.OverrideTeam);
        EXPECT_EQ(ring->Held.Definition.SpawnPointBaseConfig.Options.TeamToSet, Teams::HeroesTeam);
    }
}

// Counts free pool entries to see how many summons were taken. The ring takes its four in one go,
// while the burst waits for a delay that the test cancels.
TEST_F(MeleeAreaAndRingSummonsTest, ARingOfSummonsStandsAroundTheCasterAndADelayedBurstDiesWithACancel) {
    using Pool::Scene::ScenePool;
    // The kind may already be registered, and the check avoids registering it a second time.
    if (!ScenePool::IsKind<Entity>()) ScenePool::RegisterKind<Entity>();
    Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
    ScenePool::Setup();
    scenePool_ = true;
    Platform::GameObject* go = TestSupport::MakeNpcObject({.Name = "Turret"});
    auto* turret = go->AddComponent<MeleeBasicUnit>();
    TestSupport::ShapeNpcUnit(*turret, {.Name = "Turret", .Team = Teams::PlayerTeam, .Health = 40});
    // The same id has to be used on the unit, for filling the pool and for looking it up.
    turret->SetUniqueId(710);
    ScenePool::AddToPool<Entity>(go, 710, 8);
    auto* pool = ScenePool::Pools<Entity>()->Item(710, nullptr);
    Dummy({0, 0, 9});

    auto* ringCaster = Caster<SummonMultipleAroundComponent>([turret](SummonMultipleAroundDefinition& d) {
        d.SpawnPointBaseConfig.ToSpawn = Platform::ObjectRef<Entity>(turret);
        d.SpawnAmount = 4;
        d.SpawnRadius = 3;
        d.CastDefinition.Animation.Events = Timeline({{"OnSkillApply", 0.2f}});
    });
    BasicUnitController::Instance()->AddEntity(*ringCaster);
    const int free = pool->FreeCount();
    Step(1.0f);
    EXPECT_EQ(pool->FreeCount(), free - 4) << "four at once";
    EXPECT_EQ(ExpiringEntitiesManager::Instances().size(), 0u) << "ring summons live until killed";
    // The ring caster is removed so that it cannot cast again and take more entries while the
    // burst is being measured.
    Platform::Object::Destroy(ringCaster->GetGameObject());
    Step(0.02f);

    auto* burstCaster = Caster<SummonMultipleComponent>([turret](SummonMultipleDefinition& d) {
        d.SpawnPointBaseConfig.ToSpawn = Platform::ObjectRef<Entity>(turret);
        // The apply event at 0.2 s starts timers of 1 s. At the check after 0.3 s they are still
        // waiting, so nothing has been taken from the pool.
        d.SpawnPointBaseConfig.Delay = 1.0f;
        d.SpawnAmount = 3;
        d.SummonedLifeTime = 5.0f;
        d.CastDefinition.Animation.Events = Timeline({{"OnSkillApply", 0.2f}});
    });
    BasicUnitController::Instance()->AddEntity(*burstCaster);
    // A new starting count is needed because the ring's summons are not returned before the burst.
    const int beforeBurst = pool->FreeCount();
    Step(0.3f);
    ASSERT_EQ(burstCaster->Held.PendingSummons(), 3u) << "one timer per summon";
    burstCaster->Held.CancelCast();
    EXPECT_EQ(burstCaster->Held.PendingSummons(), 0u);
    // Runs to 1.8 s after the burst caster was added, well past the time at which the timers would
    // have fired, so an unchanged count shows that they are gone.
    Step(1.5f);
    EXPECT_EQ(pool->FreeCount(), beforeBurst) << "a cancel stops the delayed summons";
}

}  // namespace
