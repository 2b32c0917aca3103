/*
 * Drives the static ApplicableEffectManager through a stepped engine and reads the outcome off the
 * units' components: health, flags, statuses, targets and the lists of running effects. A test
 * makes units, applies effect records to their Effects component and steps frames, because ticks
 * and timed ends happen in the manager's walk over those components during a step. A Duration of 0
 * stands for no end, and an application that returns a number gives -1 when it is refused. The
 * manager, the random generator and the clock are global, so the fixture sets up, seeds and
 * releases them around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/TeamEffectApplier.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Components;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// More than crowd control: taking damage, dying and being healed are in it too. CanBeShielded,
// CanBeProtected, CanBeConverted and CanBeCarried are left out, so a test that needs one of them
// adds it to the flags, and a plain Dummy serves as the unit that lacks it.
constexpr std::uint32_t AllCrowdControl = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanBeHealed |
                                          EntityContraint::CanBeSlowed | EntityContraint::CanBeStunned | EntityContraint::CanBeRooted |
                                          EntityContraint::CanBeTaunted | EntityContraint::CanBeFeared |
                                          EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;

class ApplicableEffectsTest : public TestSupport::EngineFixture {
protected:
    // The base fixture comes first because the level and the manager are built on the running
    // engine. The fixed seed makes rolls repeat; a test that looks at the draws themselves seeds
    // again.
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        ApplicableEffectManager::Setup();
        Wrappers::CVRandom::GlobalRandom().SetSeed(11);
    }
    // Runs backwards through SetUp. Release goes first, while units and level still exist, because
    // it takes running instances off the units' components; the last test in this file shows that
    // happening to a stun.
    void TearDown() override {
        ApplicableEffectManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // A unit that does not fight: no target within reach, every crowd-control flag.
    TestMeleeUnit* Dummy(const char* name = "Dummy", std::uint32_t flags = AllCrowdControl, float health = 1000.0f) {
        // Dummies stand on one spot with Damage 0 and the default team, which the team change test
        // reads as HeroesTeam. They are no enemies to each other, so a change in health comes from
        // the effect under test.
        TestMeleeUnit* unit = MakeMeleeUnit({.Name = name, .Position = {0, 0, 0}, .Health = health, .Damage = 0, .Flags = flags});
        // The flags go to two places, the unit's settings and the ConstraintCache of its
        // attributes. Keep both equal, or the unit's starting flags would differ depending on
        // which of the two is read.
        unit->Components.Attributes.ConstraintCache = flags;
        return unit;
    }
    static float Health(TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    // Steps whole frames of dt until the game clock reaches the time.
    static void RunUntil(float time, float dt) {
        while (Platform::Time::time() + dt * 0.5f < time) Step(1, dt);
    }

    // Owned through a pointer so that TearDown can destroy the level at a chosen point, after the
    // engine reset and before the base fixture closes.
    std::unique_ptr<TestSupport::UnitLevel> level;
};

// The end is tested before the tick within a frame, so a tick that falls due exactly at the end is
// lost. The next tick is counted from the frame that dealt the last one, not from the ideal time,
// which is why long frames lower the number of ticks.
TEST_F(ApplicableEffectsTest, DamageOverTimeTicksOnTheGameClockAndEndsBeforeATickDueAtItsEnd) {
    struct Case {
        const char* name;
        float duration, interval, dt, runUntil;
        int ticks;
    };
    const Case cases[] = {
        // 3 s at 1 s a tick: near 1 s and 2 s; the one due at 3 s is not dealt, the DoT ends first.
        {"ends first", 3.0f, 1.0f, 0.25f, 6.0f, 2},
        {"no end time ticks on", 0.0f, 1.0f, 0.25f, 5.0f, 5},
        {"half-second ticks", 2.0f, 0.5f, 0.25f, 4.0f, 3},
        // Drift: ticks are counted from the frame that ticks. With 0.3 s frames the ticks fall at
        // 1.2, 2.4, 3.6: three in 4 s, not four.
        {"frame drift delays later ticks", 0.0f, 1.0f, 0.3f, 4.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMeleeUnit* unit = Dummy();
        // The cases share one game clock that keeps running, so times are measured from here and
        // not from zero.
        const float start = Platform::Time::time();
        DoTEffect dot{.Chance = 1.0f, .Damage = 10.0f, .Duration = c.duration, .DamageInterval = c.interval};
        ASSERT_GE(ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, dot), 0);
        // RunUntil allows half a frame of slack, so float error cannot add or drop a frame. With
        // 0.3 s frames and 4 s to run it stops at 3.9 s, since 3.9 + 0.15 is past 4, and the tick
        // at 3.6 s is still inside.
        RunUntil(start + c.runUntil, c.dt);
        // Health is the tick counter: 10 damage a tick makes 980 after two ticks, 970 after three
        // and 950 after five.
        EXPECT_FLOAT_EQ(Health(unit), 1000.0f - 10.0f * static_cast<float>(c.ticks));
        EXPECT_EQ(unit->Components.Effects.Dots.size(), c.duration > 0.0f ? 0u : 1u);
        // The endless cases still have their DoT running here. Taking it off keeps it from ticking
        // on while the later cases step the same clock.
        ApplicableEffectManager::RemoveAllApplicableEffect(unit->Components.Effects);
    }
}

// A handle names one application on one component. It goes stale when that application ends, even
// if the object behind it is used again, and it means nothing on another unit.
TEST_F(ApplicableEffectsTest, AcceptanceTestsTheFlagBeforeDrawingAndStaleHandlesMatchNothing) {
    // CanDie alone leaves out CanTakeDamage, and that is what makes this unit refuse a DoT.
    TestMeleeUnit* immune = Dummy("Immune", EntityContraint::CanDie);
    TestMeleeUnit* unit = Dummy();
    DoTEffect dot{.Chance = 1.0f, .Damage = 10.0f, .Duration = 1.0f, .DamageInterval = 0.5f};

    // The same seed is drawn from twice, once after a refused application and once directly. If
    // the refusal had consumed a number, the first draw would be the second of its sequence and
    // the two values would differ.
    Wrappers::CVRandom::GlobalRandom().SetSeed(5);
    EXPECT_EQ(ApplicableEffectManager::ApplyDoT(nullptr, immune->Components.Effects, dot), -1);
    EXPECT_TRUE(immune->Components.Effects.Dots.empty());
    const float afterRefusal = Wrappers::CVRandom::GlobalRandom().One();
    Wrappers::CVRandom::GlobalRandom().SetSeed(5);
    EXPECT_EQ(Wrappers::CVRandom::GlobalRandom().One(), afterRefusal) << "a refused application draws nothing";

    DoTEffect never = dot;
    // Below zero rather than zero, so a draw of exactly 0 cannot pass whichever way the comparison
    // treats equality.
    never.Chance = -1.0f;
    EXPECT_EQ(ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, never), -1) << "the roll fails";

    // Two applications of one record run side by side with their own handles.
    const int first = ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, dot);
    const int second = ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, dot);
    EXPECT_NE(first, second);
    ASSERT_EQ(unit->Components.Effects.Dots.size(), 2u);
    // 90 frames of 1/60 s are 1.5 s, past the 1 s duration. Both DoTs began at the same moment and
    // end in the same frame, so taking the first out of the list must not make the walk skip the
    // second.
    Step(90, 1.0f / 60.0f);
    ASSERT_TRUE(unit->Components.Effects.Dots.empty()) << "both ended, in one walk";

    // A new DoT reuses a pooled object; the handle of the ended one must not remove it.
    const int third = ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, dot);
    // Three removals that must all miss: two ended handles on the right unit, then the live handle
    // on the wrong one. Only the live handle on its own unit, further down, empties the list.
    ApplicableEffectManager::RemoveDoT(unit->Components.Effects, first);
    ApplicableEffectManager::RemoveDoT(unit->Components.Effects, second);
    ApplicableEffectManager::RemoveDoT(immune->Components.Effects, third);
    EXPECT_EQ(unit->Components.Effects.Dots.size(), 1u);
    ApplicableEffectManager::RemoveDoT(unit->Components.Effects, third);
    EXPECT_TRUE(unit->Components.Effects.Dots.empty());
}

// An attribute change adds its amount to ModifierValue once and subtracts the same amount at its
// end. Changes can therefore overlap and end in any order without disturbing each other.
TEST_F(ApplicableEffectsTest, AttributeChangesStackAndTheirUndoTakesOffWhatTheyAdded) {
    TestMeleeUnit* unit = Dummy();
    AttributeComponent& attributes = unit->Components.Attributes;
    Attribute* attack = AttributeUtil::GetAttribute(attributes, AttributeType::AttackPower);
    ASSERT_NE(attack, nullptr);
    // The value has to be set before it is cached, because the multiplicative part is a share of
    // the cached starting value. With 40 cached, 5 + 0.5 * 40 gives the 25 of the second case.
    AttributeUtil::SetAttributeCurrentAndDefaultValue(attributes, AttributeType::AttackPower, 40.0f);
    AttributeUtil::CacheOriginalAttributes(attributes);
    // Everything is compared as a difference from this value, so the test does not depend on what
    // the modifier holds at the start.
    const float base = attack->ModifierValue;

    struct Case {
        const char* name;
        float additive, multiplicative, modifierWhileRunning;
    };
    const Case cases[] = {
        {"plain buff", 10.0f, 0.0f, 10.0f},
        {"additive and a share of the starting value 40", 5.0f, 0.5f, 25.0f},
        {"debuff", -8.0f, 0.0f, -8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttributeEffect effect{.Chance = 1.0f, .Type = AttributeType::AttackPower, .AdditiveModifier = c.additive,
                               .MultiplicativeModifier = c.multiplicative, .Duration = 1.0f};
        ApplicableEffectManager::ApplyAttributeEffect(nullptr, unit->Components.Effects, effect);
        EXPECT_FLOAT_EQ(attack->ModifierValue - base, c.modifierWhileRunning);
        // 70 frames of 1/60 s are about 1.17 s, enough to pass the 1 s duration. A wrong undo
        // would also show in the next case, which starts from the same base.
        Step(70, 1.0f / 60.0f);
        EXPECT_FLOAT_EQ(attack->ModifierValue, base);
    }

    // Two +10 changes give +20 while both run and +10 after the first ends.
    AttributeEffect shortBuff{.Chance = 1.0f, .Type = AttributeType::AttackPower, .AdditiveModifier = 10.0f, .Duration = 1.0f};
    AttributeEffect longBuff = shortBuff;
    longBuff.Duration = 2.0f;
    ApplicableEffectManager::ApplyAttributeEffect(nullptr, unit->Components.Effects, shortBuff);
    ApplicableEffectManager::ApplyAttributeEffect(nullptr, unit->Components.Effects, longBuff);
    EXPECT_FLOAT_EQ(attack->ModifierValue - base, 20.0f);
    // At about 1.17 s the short buff is over and the long one still has most of a second to run;
    // after the next 70 frames, at about 2.33 s, both are gone.
    Step(70, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(attack->ModifierValue - base, 10.0f);
    Step(70, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(attack->ModifierValue, base);

    // A unit without the attribute refuses the change.
    AttributeEffect none{.Chance = 1.0f, .Type = AttributeType::None, .AdditiveModifier = 10.0f, .Duration = 1.0f};
    // AttributeType::None names no attribute to change, so no instance may be kept: there would be
    // nothing to undo at its end.
    ApplicableEffectManager::ApplyAttributeEffect(nullptr, unit->Components.Effects, none);
    EXPECT_TRUE(unit->Components.Effects.Attributes.empty());
}

// Two effects take the same flag away, A until 5 s and B until 8 s. The flag may come back only
// when no running effect removes it any more, so the end of A alone must not restore it.
TEST_F(ApplicableEffectsTest, OverlappingConstraintRemovalsGiveTheFlagBackWithTheLatestEnd) {
    TestMeleeUnit* unit = Dummy();
    ConstraintEffect a{.Chance = 1.0f, .ConstraintsToRemove = {EntityContraint::CanTakeDamage}, .Duration = 5.0f};
    ConstraintEffect b = a;
    b.Duration = 8.0f;
    const float start = Platform::Time::time();
    ApplicableEffectManager::ApplyConstraintEffect(nullptr, unit->Components.Effects, a);
    ApplicableEffectManager::ApplyConstraintEffect(nullptr, unit->Components.Effects, b);
    EXPECT_FALSE(unit->HasFlag(EntityContraint::CanTakeDamage));
    RunUntil(start + 6.0f, 0.25f);
    // Proves that A is really over at 6 s; without it the flag check below could pass merely
    // because both effects were still running.
    EXPECT_EQ(unit->Components.Effects.Constraints.size(), 1u);
    EXPECT_FALSE(unit->HasFlag(EntityContraint::CanTakeDamage)) << "A ended, B still holds the flag";
    RunUntil(start + 9.0f, 0.25f);
    EXPECT_TRUE(unit->HasFlag(EntityContraint::CanTakeDamage));

    // A flag the unit never had is not granted at the end.
    ConstraintEffect stranger{.Chance = 1.0f, .ConstraintsToRemove = {EntityContraint::CanBeCarried}, .Duration = 0.5f};
    // CanBeCarried is not among the Dummy's flags. An undo that simply set the removed flags would
    // hand the unit an ability it did not start with. The 40 frames are about 0.67 s, past the 0.5
    // s duration.
    ApplicableEffectManager::ApplyConstraintEffect(nullptr, unit->Components.Effects, stranger);
    Step(40, 1.0f / 60.0f);
    EXPECT_FALSE(unit->HasFlag(EntityContraint::CanBeCarried));
}

// Losing CanTakeSkillDamage does more than clear a flag: it also strips harmful effects that are
// already running. The unit is loaded with both kinds first, then the constraint is applied and
// the survivors are counted.
TEST_F(ApplicableEffectsTest, SkillImmunityCleansesTheHarmfulEffectsOnly) {
    TestMeleeUnit* unit = Dummy();
    ApplicableEffectComponent& fx = unit->Components.Effects;
    ApplicableEffectManager::ApplyDoT(nullptr, fx, {.Chance = 1.0f, .Damage = 1.0f, .Duration = 10.0f, .DamageInterval = 1.0f});
    // The handle is kept to tell the two DoTs apart later, since they differ in nothing but their
    // duration.
    const int endless = ApplicableEffectManager::ApplyDoT(nullptr, fx, {.Chance = 1.0f, .Damage = 1.0f, .Duration = 0.0f, .DamageInterval = 1.0f});
    ApplicableEffectManager::ApplySlow(fx, {.Chance = 1.0f, .Duration = 10.0f});
    ApplicableEffectManager::ApplyStun(fx, {.Chance = 1.0f, .Duration = 10.0f});
    ApplicableEffectManager::ApplyRoot(fx, {.Chance = 1.0f, .Duration = 10.0f});
    ApplicableEffectManager::ApplyAttributeEffect(nullptr, fx, {.Chance = 1.0f, .Type = AttributeType::AttackPower, .AdditiveModifier = -5.0f, .Duration = 10.0f});
    ApplicableEffectManager::ApplyAttributeEffect(nullptr, fx, {.Chance = 1.0f, .Type = AttributeType::AttackPower, .AdditiveModifier = 5.0f, .Duration = 10.0f});
    ApplicableEffectManager::ApplyHot(unit, fx, {.Chance = 1.0f, .Heal = 1.0f, .Duration = 10.0f, .HealInterval = 1.0f});

    ApplicableEffectManager::ApplyConstraintEffect(nullptr, fx, {.Chance = 1.0f, .ConstraintsToRemove = {EntityContraint::CanTakeSkillDamage}, .Duration = 10.0f});
    // One frame is enough. The timed effects last 10 s, so whatever is missing after this step was
    // cleansed and did not run out.
    Step();
    ASSERT_EQ(fx.Dots.size(), 1u) << "a DoT without an end survives";
    EXPECT_EQ(fx.Dots[0]->Handle, endless);
    EXPECT_EQ(fx.CurrentSlow, nullptr);
    EXPECT_EQ(fx.CurrentStun, nullptr);
    EXPECT_EQ(fx.CurrentRoot, nullptr);
    ASSERT_EQ(fx.Attributes.size(), 1u);
    // One buff and one debuff went on the same attribute; the sign of the amount tells which of
    // them stayed.
    EXPECT_GT(fx.Attributes[0]->Info.AdditiveModifier, 0.0f);
    EXPECT_EQ(fx.Hots.size(), 1u);
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Stunned));
}

// Slow, root and stun each have a single slot on the component, so a second application renews the
// running instance, where a DoT would stack. The renewal counts from the moment it is applied.
TEST_F(ApplicableEffectsTest, CrowdControlRenewsOneInstanceAndClearsItsStatusAtTheEnd) {
    struct Case {
        const char* name;
        std::uint32_t status;
        // A plain function pointer is enough because the lambdas below capture nothing. It hides
        // that each kind has its own record type and its own Apply method.
        void (*apply)(ApplicableEffectComponent&, float duration);
    };
    const Case cases[] = {
        {"slow", EntityStatus::Slowed, [](ApplicableEffectComponent& c, float d) { ApplicableEffectManager::ApplySlow(c, {.Chance = 1.0f, .Duration = d}); }},
        {"root", EntityStatus::Rooted, [](ApplicableEffectComponent& c, float d) { ApplicableEffectManager::ApplyRoot(c, {.Chance = 1.0f, .Duration = d}); }},
        {"stun", EntityStatus::Stunned, [](ApplicableEffectComponent& c, float d) { ApplicableEffectManager::ApplyStun(c, {.Chance = 1.0f, .Duration = d}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMeleeUnit* unit = Dummy();
        const float start = Platform::Time::time();
        // 2 s at 0 s, then 1 s at 1.5 s: both end together at 2.5 s.
        c.apply(unit->Components.Effects, 2.0f);
        EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, c.status));
        RunUntil(start + 1.5f, 0.25f);
        c.apply(unit->Components.Effects, 1.0f);
        // 2.25 s lies between the first end at 2 s and the renewed end at 1.5 + 1 = 2.5 s, so a
        // renewal that was ignored would show here. 2.75 s is past both.
        RunUntil(start + 2.25f, 0.25f);
        EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, c.status)) << "renewed past its first end";
        RunUntil(start + 2.75f, 0.25f);
        EXPECT_FALSE(StatusUtil::HasStatus(unit->Components.Status, c.status));

        TestMeleeUnit* immune = Dummy("Immune", EntityContraint::CanTakeDamage);
        c.apply(immune->Components.Effects, 2.0f);
        EXPECT_EQ(immune->Components.Status.Status & c.status, 0u) << "the flag refuses it";
    }
}

// Generic statuses renew per kind: a second silence prolongs the first and adds no entry. The
// instance and the status bit on the unit belong together, and the walk drops an instance whose
// bit has gone.
TEST_F(ApplicableEffectsTest, StatusesRenewByKindAndAForbiddenStatusLeavesNoTrace) {
    TestMeleeUnit* unit = Dummy();
    StatusEffect silence{.StatusToApply = EntityStatus::Silenced, .Chance = 1.0f, .Duration = 1.0f};
    ApplicableEffectManager::ApplyStatusEffect(nullptr, unit->Components.Effects, silence);
    // The renewal comes at 0.5 s and moves the end from 1 s to 1.5 s. The next 45 frames lead to
    // 1.25 s, where the status still holds, and 30 more to 1.75 s, where it is over.
    Step(30, 1.0f / 60.0f);
    ApplicableEffectManager::ApplyStatusEffect(nullptr, unit->Components.Effects, silence);
    EXPECT_EQ(unit->Components.Effects.Statuses.size(), 1u);
    Step(45, 1.0f / 60.0f);
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Silenced)) << "renewed at 0.5 s";
    Step(30, 1.0f / 60.0f);
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Silenced));
    EXPECT_TRUE(unit->Components.Effects.Statuses.empty());

    // A status cleared by someone else ends at the next walk.
    ApplicableEffectManager::ApplyStatusEffect(nullptr, unit->Components.Effects, silence);
    // Clears the bit behind the manager's back. The instance stays in the list until the next
    // frame, which is why a step is needed before the check.
    StatusUtil::RemoveStatus(unit->Components.Status, EntityStatus::Silenced);
    Step();
    EXPECT_TRUE(unit->Components.Effects.Statuses.empty());

    // Feared on a unit that may not be feared: refused before anything happens.
    TestMeleeUnit* brave = Dummy("Brave", EntityContraint::CanTakeDamage);
    ApplicableEffectManager::ApplyStatusEffect(nullptr, brave->Components.Effects,
                                               {.StatusToApply = EntityStatus::Feared, .Chance = 1.0f, .Duration = 1.0f});
    EXPECT_TRUE(brave->Components.Effects.Statuses.empty());
    EXPECT_FALSE(StatusUtil::HasStatus(brave->Components.Status, EntityStatus::Feared));
}

// A taunt forces the unit's target onto the taunter. The second taunt finds one running and renews
// it without changing the target, so the hero stays on the first taunter.
TEST_F(ApplicableEffectsTest, ARenewedTauntKeepsTheFirstTaunterAndTheTaunterGoingAwayEndsIt) {
    TestMeleeUnit* first = MakeMeleeUnit({.Name = "Taunter", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Damage = 0});
    TestMeleeUnit* second = MakeMeleeUnit({.Name = "Other", .Team = Teams::PlayerTeam, .Position = {-30, 0, 30}, .Damage = 0});
    TestMeleeUnit* hero = Dummy("Hero");
    for (TestMeleeUnit* u : {first, second, hero}) UnitRegister::RegisterEntity(u->Components.Unit);
    ApplicableEffectManager::ApplyTaunt(hero->Components.Effects, first, {.Chance = 1.0f, .Duration = 5.0f});
    ApplicableEffectManager::ApplyTaunt(hero->Components.Effects, second, {.Chance = 1.0f, .Duration = 5.0f});
    EXPECT_EQ(hero->Components.Combatant.CurrentTarget.Get(), first);
    EXPECT_TRUE(hero->Components.Combatant.IsCurrentTargetForced);
    EXPECT_TRUE(StatusUtil::HasStatus(hero->Components.Status, EntityStatus::Taunted));

    // StopTaunt takes the taunter, not the unit that was taunted. It works at once, without a
    // step, and clears four things together: the instance, the status, the target and the forced
    // mark.
    ApplicableEffectManager::StopTaunt(*first);
    EXPECT_EQ(hero->Components.Effects.CurrentTaunt, nullptr);
    EXPECT_FALSE(StatusUtil::HasStatus(hero->Components.Status, EntityStatus::Taunted));
    EXPECT_EQ(hero->Components.Combatant.CurrentTarget.Get(), nullptr);
    EXPECT_FALSE(hero->Components.Combatant.IsCurrentTargetForced);
}

// Effects link two units, the one that carries them and the one that caused them, and either can
// be destroyed first. The first half removes the carrier, the second half the cause.
TEST_F(ApplicableEffectsTest, DestroyingAUnitWhileItsEffectsRunLeavesNothingBehind) {
    // Receiver destroyed with a DoT, a slow and a status pending: the manager forgets it.
    TestMeleeUnit* doomed = Dummy("Doomed");
    TestMeleeUnit* bystander = Dummy("Bystander");
    // Taken after both units exist, so the count must fall by exactly one when one of them is
    // destroyed, and must do so immediately.
    const int before = ApplicableEffectManager::ComponentCount();
    ApplicableEffectManager::ApplyDoT(nullptr, doomed->Components.Effects, {.Chance = 1.0f, .Damage = 1.0f, .Duration = 5.0f, .DamageInterval = 0.1f});
    ApplicableEffectManager::ApplySlow(doomed->Components.Effects, {.Chance = 1.0f, .Duration = 5.0f});
    ApplicableEffectManager::ApplyStatusEffect(nullptr, doomed->Components.Effects, {.StatusToApply = EntityStatus::Silenced, .Chance = 1.0f, .Duration = 5.0f});
    ApplicableEffectManager::ApplyDoT(nullptr, bystander->Components.Effects, {.Chance = 1.0f, .Damage = 1.0f, .Duration = 0.0f, .DamageInterval = 0.5f});
    Step(3);
    Platform::Object::DestroyImmediate(doomed->GetGameObject());
    EXPECT_EQ(ApplicableEffectManager::ComponentCount(), before - 1);
    // Taking 60 frames to the second, the 3 + 60 frames are 1.05 s, which holds the bystander's
    // ticks at 0.5 s and 1 s: two points of damage.
    Step(60);
    EXPECT_FLOAT_EQ(Health(bystander), 1000.0f - 2.0f) << "the other unit's effects go on";

    // Caster destroyed with its DoT pending: the ticks go on without a damager.
    TestMeleeUnit* caster = MakeMeleeUnit({.Name = "Caster", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Damage = 0});
    TestMeleeUnit* victim = Dummy("Victim");
    ApplicableEffectManager::ApplyDoT(caster, victim->Components.Effects, {.Chance = 1.0f, .Damage = 10.0f, .Duration = 0.0f, .DamageInterval = 0.5f});
    ApplicableEffectManager::ApplyHot(caster, victim->Components.Effects, {.Chance = 1.0f, .Heal = 10.0f, .Duration = 0.0f, .HealInterval = 0.5f});
    ApplicableEffectManager::ApplyTaunt(victim->Components.Effects, caster, {.Chance = 1.0f, .Duration = 5.0f});
    Platform::Object::DestroyImmediate(caster->GetGameObject());
    // Read after the caster is destroyed, so a fall from here on can only come from a tick dealt
    // without it. The 35 frames are there to cover the tick due at 0.5 s.
    const float health = Health(victim);
    Step(35);
    EXPECT_LT(Health(victim), health);
    EXPECT_EQ(victim->Components.Combatant.CurrentTarget.Get(), nullptr);
}

// A death in the middle of the walk may change the list being walked. The witness, walked before
// the death, gives the number of ticks that the unit after it has to match.
TEST_F(ApplicableEffectsTest, AUnitKilledByItsTickInTheWalkLeavesTheUnitsAfterItTheirTicks) {
    // Walked in the order they were made: the witness before the unit that dies, the next one after.
    TestMeleeUnit* witness = Dummy("Witness");
    // With 5 health the first tick of 10 kills it at 0.5 s, inside the walk.
    TestMeleeUnit* doomed = Dummy("Doomed", AllCrowdControl, 5.0f);
    TestMeleeUnit* next = Dummy("Next");
    const DoTEffect tick{.Chance = 1.0f, .Damage = 10.0f, .Duration = 0.0f, .DamageInterval = 0.5f};
    for (TestMeleeUnit* unit : {witness, doomed, next}) ASSERT_GE(ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, tick), 0);
    const float start = Platform::Time::time();
    RunUntil(start + 2.0f, 0.25f);
    EXPECT_LE(Health(doomed), 0.0f);
    EXPECT_LT(Health(witness), 1000.0f);
    // Both should have four ticks by 2 s, at 0.5, 1, 1.5 and 2, leaving 960. Had the next unit
    // been skipped in the frame of the death, its ticks would fall at 0.75, 1.25 and 1.75 and
    // leave 970.
    EXPECT_FLOAT_EQ(Health(next), Health(witness)) << "no tick of the next unit is lost in the frame of the death";
}

// A shield takes a hit whole while it has health enough. The hit that breaks it goes through
// undiminished, and the explosion waits for the next walk, or comes at once when a new shield
// replaces the old.
TEST_F(ApplicableEffectsTest, AShieldAbsorbsUntilItBreaksAndExplodesAtEveryEnd) {
    constexpr std::uint32_t shieldable = AllCrowdControl | EntityContraint::CanBeShielded;
    TestMeleeUnit* holder = Dummy("Holder", shieldable);
    TestMeleeUnit* enemy = MakeMeleeUnit({.Name = "Enemy", .Team = Teams::PlayerTeam, .Position = {1, 0, 0}, .Health = 1000, .Damage = 0});
    TestMeleeUnit* farEnemy = MakeMeleeUnit({.Name = "Far", .Team = Teams::PlayerTeam, .Position = {15, 0, 0}, .Health = 1000, .Damage = 0});
    for (TestMeleeUnit* u : {holder, enemy, farEnemy}) {
        UnitRegister::RegisterEntity(u->Components.Unit);
        // The explosion reaches enemies by distance, so the three units are entered in the world
        // as well as in the register.
        World::WorldManager::AddEntity(u->Components.World);
    }
    const ShieldEffect shield{.BaseShieldHealth = 100, .Duration = 10.0f, .Range = 5.0f, .BaseDamage = 7.9f};
    ApplicableEffectManager::ApplyShield(holder->Components.Effects, shield);
    ASSERT_NE(holder->Components.Effects.CurrentShield, nullptr);

    DamageOptions hit;
    hit.Damage = 60.0f;
    // Leaves armor out, so that the 60 points arrive as they are and the sums below stay exact.
    hit.IgnoresArmor = true;
    CombatUtil::DoDamage(farEnemy->Components.Combatant, holder->Components.Alive, hit);
    EXPECT_EQ(holder->Components.Effects.CurrentShield->Health, 40);
    EXPECT_FLOAT_EQ(Health(holder), 1000.0f) << "absorbed";
    CombatUtil::DoDamage(farEnemy->Components.Combatant, holder->Components.Alive, hit);
    // 60 is more than the 40 left, so the shield drops to 0 and the holder loses all 60, not the
    // 20 left over. The broken shield stays in its slot until the step below.
    EXPECT_EQ(holder->Components.Effects.CurrentShield->Health, 0);
    EXPECT_FLOAT_EQ(Health(holder), 940.0f) << "the breaking hit passes whole";
    Step();
    EXPECT_EQ(holder->Components.Effects.CurrentShield, nullptr);
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f - 7.0f) << "the broken shield exploded, its damage rounded down";
    EXPECT_FLOAT_EQ(Health(farEnemy), 1000.0f) << "out of range";

    // A new shield while one runs detonates the old one at once.
    ApplicableEffectManager::ApplyShield(holder->Components.Effects, shield);
    // The slot was empty before the first of these two calls, so the second one finds a fresh
    // shield and sets it off: another 7 damage, 14 in total. The replacement starts with its full
    // 100.
    ApplicableEffectManager::ApplyShield(holder->Components.Effects, shield);
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f - 14.0f);
    EXPECT_EQ(holder->Components.Effects.CurrentShield->Health, 100);

    TestMeleeUnit* plain = Dummy("Plain");
    ApplicableEffectManager::ApplyShield(plain->Components.Effects, shield);
    EXPECT_EQ(plain->Components.Effects.CurrentShield, nullptr) << "needs CanBeShielded";
}

// The hits are all 100 and ignore armor, so health tells the multiplier directly: 150 lost with
// the debuff, 100 after it has ended and 100 again once the protector is gone.
TEST_F(ApplicableEffectsTest, DefenceDebuffMultipliesHitsAndAProtectorIsHeldWeakly) {
    TestMeleeUnit* unit = Dummy("Target", AllCrowdControl | EntityContraint::CanBeProtected);
    TestMeleeUnit* attacker = MakeMeleeUnit({.Name = "Attacker", .Team = Teams::PlayerTeam, .Position = {15, 0, 15}, .Damage = 0});
    ApplicableEffectManager::ApplyDefenseDebuff(nullptr, unit->Components.Effects, {.Chance = 1.0f, .Duration = 1.0f, .Multiplier = 1.5f});
    DamageOptions hit;
    hit.Damage = 100.0f;
    hit.IgnoresArmor = true;
    CombatUtil::DoDamage(attacker->Components.Combatant, unit->Components.Alive, hit);
    EXPECT_FLOAT_EQ(Health(unit), 850.0f);
    Step(70);
    EXPECT_EQ(unit->Components.Effects.CurrentDefenseDebuff, nullptr);
    CombatUtil::DoDamage(attacker->Components.Combatant, unit->Components.Alive, hit);
    EXPECT_FLOAT_EQ(Health(unit), 750.0f);

    // A protector with no end time stays until removed; destroyed, it is no longer read.
    TestMeleeUnit* guard = Dummy("Guard");
    // The second call swaps the roles and is refused: the guard may protect, but as a plain Dummy
    // it lacks CanBeProtected and cannot be protected itself.
    EXPECT_EQ(ApplicableEffectManager::ApplyProtector(guard->Components.Alive, unit->Components.Effects, {.Duration = 0.0f}), 0);
    EXPECT_EQ(ApplicableEffectManager::ApplyProtector(unit->Components.Alive, guard->Components.Effects, {.Duration = 0.0f}), -1);
    Step(120);
    ASSERT_TRUE(unit->Components.Effects.CurrentProtector.has_value());
    EXPECT_NE(unit->Components.Effects.CurrentProtector->LiveProtector(), nullptr);
    Platform::Object::DestroyImmediate(guard->GetGameObject());
    // The protector record outlives the guard and is still in place; LiveProtector is what tells
    // that nobody stands behind it. Code that uses the record has to go through it, so that the
    // next hit falls on the unit itself.
    EXPECT_EQ(unit->Components.Effects.CurrentProtector->LiveProtector(), nullptr);
    CombatUtil::DoDamage(attacker->Components.Combatant, unit->Components.Alive, hit);
    EXPECT_FLOAT_EQ(Health(unit), 650.0f);
    ApplicableEffectManager::RemoveProtector(unit->Components.Effects);
    EXPECT_FALSE(unit->Components.Effects.CurrentProtector.has_value());
}

TEST_F(ApplicableEffectsTest, HealingOverTimeAddsTheHealUnscaledInAMatchAndEndsOnTime) {
    // Setup is global, which is why the test switches it off again at its end.
    Passives::PassiveSkillUtil::Setup(true);
    TestMeleeUnit* unit = Dummy();
    // Starts well below full health, so a cap at the maximum cannot hide a heal. Two ticks of 10
    // lead from 500 to 520.
    unit->Components.Alive.Health.CurrentValue = 500.0f;
    const float start = Platform::Time::time();
    ASSERT_GE(ApplicableEffectManager::ApplyHot(unit, unit->Components.Effects, {.Chance = 1.0f, .Heal = 10.0f, .Duration = 3.0f, .HealInterval = 1.0f}), 0);
    RunUntil(start + 5.0f, 0.25f);
    EXPECT_FLOAT_EQ(Health(unit), 520.0f) << "ticks near 1 s and 2 s; the one due at 3 s comes after the end";
    EXPECT_TRUE(unit->Components.Effects.Hots.empty());
    Passives::PassiveSkillUtil::Setup(false);
}

// A converted unit drops its forced target and remembers it, and gets it back with its old team at
// the end. Meanwhile a handler on the target's death event watches for its death, shared and
// counted by target id.
TEST_F(ApplicableEffectsTest, ATeamChangeGivesTheForcedTargetBackAndCountsItsDeathRegistration) {
    constexpr std::uint32_t convertible = AllCrowdControl | EntityContraint::CanBeConverted;
    TestMeleeUnit* target = MakeMeleeUnit({.Name = "Boss", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Damage = 0});
    TestMeleeUnit* a = Dummy("A", convertible);
    TestMeleeUnit* b = Dummy("B", convertible);
    auto& deathEvent = target->Components.Unit.GetOnDeathCallback();
    // Asks the event anew at each call. It refers to the target through deathEvent, so it must not
    // be called after the target is destroyed further down.
    const auto handlerOnTarget = [&] { return deathEvent.IsRegisterd(&TeamEffectApplier::OnPreviousTargetDeath); };
    const TeamEffect convert{.Chance = 1.0f, .Duration = 1.0f, .TeamToDefine = Teams::PlayerTeam};
    // Copied now because the count is still asked for by id after the target itself has been
    // destroyed.
    const int targetId = target->Id();

    // Two units forced onto one target share one registration: the count goes 1, 2, 1, 0.
    CombatUtil::SetForcedTarget(a->Components.Combatant, target);
    CombatUtil::SetForcedTarget(b->Components.Combatant, target);
    ApplicableEffectManager::ApplyTeam(a->Components.Effects, convert);
    EXPECT_EQ(ApplicableEffectManager::PreviousTargetCount(targetId), 1);
    EXPECT_EQ(a->Components.Unit.GetTeam(), Teams::PlayerTeam);
    EXPECT_EQ(a->Components.Combatant.CurrentTarget.Get(), nullptr);
    Step(30);
    ApplicableEffectManager::ApplyTeam(b->Components.Effects, convert);
    EXPECT_EQ(ApplicableEffectManager::PreviousTargetCount(targetId), 2);
    EXPECT_TRUE(handlerOnTarget());
    // A is now 70 frames into its 1 s and has reverted, while B is 40 frames in and still
    // converted, so one registration must remain. The next 40 frames end B as well.
    Step(40);
    EXPECT_EQ(ApplicableEffectManager::PreviousTargetCount(targetId), 1);
    EXPECT_EQ(a->Components.Unit.GetTeam(), Teams::HeroesTeam) << "back to its own team";
    EXPECT_EQ(a->Components.Combatant.CurrentTarget.Get(), target);
    EXPECT_TRUE(a->Components.Combatant.IsCurrentTargetForced) << "and to its forced target";
    Step(40);
    EXPECT_EQ(ApplicableEffectManager::PreviousTargetCount(targetId), 0);
    EXPECT_FALSE(handlerOnTarget()) << "the last one takes the death handler off";

    // A target that dies meanwhile is forgotten: the unit ends with no forced target.
    CombatUtil::SetForcedTarget(a->Components.Combatant, target);
    ApplicableEffectManager::ApplyTeam(a->Components.Effects, convert);
    // Raises the death event by hand without killing the target. The handler has to take itself
    // off and make the unit forget the target, or the forced target would come back at the end.
    deathEvent.Call(&target->Components.Unit);
    EXPECT_FALSE(handlerOnTarget());
    Step(70);
    EXPECT_EQ(a->Components.Unit.GetTeam(), Teams::HeroesTeam);
    EXPECT_EQ(a->Components.Combatant.CurrentTarget.Get(), nullptr);

    // A target destroyed meanwhile: nothing reaches it.
    CombatUtil::SetForcedTarget(b->Components.Combatant, target);
    // Here no death event is raised by the test; the target simply disappears. The end of the
    // conversion must cope with a remembered target that no longer exists and still bring the
    // count to 0.
    ApplicableEffectManager::ApplyTeam(b->Components.Effects, convert);
    Platform::Object::DestroyImmediate(target->GetGameObject());
    Step(70);
    EXPECT_EQ(b->Components.Combatant.CurrentTarget.Get(), nullptr);
    EXPECT_EQ(ApplicableEffectManager::PreviousTargetCount(targetId), 0);

    TestMeleeUnit* loyal = Dummy("Loyal");
    ApplicableEffectManager::ApplyTeam(loyal->Components.Effects, convert);
    EXPECT_EQ(loyal->Components.Unit.GetTeam(), Teams::HeroesTeam) << "needs CanBeConverted";
}

// Release empties the slots on the components as well, so no unit keeps an instance the manager
// has taken back. Until the next Setup, applications are refused without any effect.
TEST_F(ApplicableEffectsTest, AfterReleaseApplicationsDoNothing) {
    TestMeleeUnit* unit = Dummy();
    ApplicableEffectManager::ApplyStun(unit->Components.Effects, {.Chance = 1.0f, .Duration = 5.0f});
    ApplicableEffectManager::Release();
    EXPECT_EQ(unit->Components.Effects.CurrentStun, nullptr) << "the instances went back with the pools";
    EXPECT_EQ(ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, {.Chance = 1.0f, .Damage = 1.0f, .Duration = 1.0f}), -1);
    ApplicableEffectManager::ApplyStun(unit->Components.Effects, {.Chance = 1.0f, .Duration = 5.0f});
    EXPECT_EQ(unit->Components.Effects.CurrentStun, nullptr);
    // Sets the manager up again so that the Release in TearDown finds it in the state it has after
    // the other tests.
    ApplicableEffectManager::Setup();
}

}  // namespace
