/*
 * Exercises the passive skills that react to events by raising the combat and cast events by hand
 * on an owner unit and reading the change on it or on a second unit. The fixture builds a small
 * level with both units, and Raise and Cast stand in for the damage pipeline and the skill caster.
 * A typical test builds a skill, calls Setup, then Register, raises an event, checks the result
 * and calls Unregister. Area skills differ: they run on the frame loop from Setup on, so their
 * tests step frames and move units instead. Later tests build skills from records through the
 * factory and cover lifetimes and refused records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/BuiltPassiveSkill.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/FakeSkill.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/world/WorldManager.h"
#include "core/util/DebugConsole.h"
#include "platform/math/Mathf.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/passives/ActiveSkillTriggerComponent.h"
#include "units/core/passives/AttributeEffectPassiveSkill.h"
#include "units/core/passives/IncreaseEnemyAttributePassiveSkill.h"
#include "units/core/passives/DoTPassiveSkill.h"
#include "units/core/passives/EnemiesInAreaPassiveSkill.h"
#include "units/core/passives/MultipleAttributeEffectsPassiveSkill.h"
#include "units/core/passives/HoTPassiveSkill.h"
#include "units/core/passives/PassiveSkillInfo.h"
#include "units/core/passives/PassiveSkillInstance.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/passives/RestoreHealthPassiveSkill.h"
#include "units/core/passives/RootPassiveSkill.h"
#include "units/core/passives/SlowPassiveSkill.h"
#include "units/core/passives/StunPassiveSkill.h"
#include "units/core/passives/SubtractCooldownPassiveSkill.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Passives;
using TestSupport::FakeSkill;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// One bit mask shared by the test units, so that damage, slow, stun, root and heal are all
// permitted on them. A unit without the matching bit could turn an effect away, and a row
// expecting it to land would then fail for a reason unrelated to the trigger.
constexpr std::uint32_t EventUnitFlags = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanBeSlowed |
                                EntityContraint::CanBeStunned | EntityContraint::CanBeRooted | EntityContraint::CanBeHealed |
                                EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;

// The events the passive skills answer, as the damage pipeline and the casters raise them.
enum class Event { HitDealt, KillDealt, ZeroHitDealt, HitTaken, KilledByHit, ZeroHitTaken, SelfHit, HitTakenFromNobody, Cast, BasicCast };

// Holds two units on different sides and two skills for the owner to cast. The unit pointers are
// plain observers: the fixture never deletes through them, and a test that destroys a unit early
// sets its pointer to null if later steps must not use it.
class EventPassiveSkillsTest : public TestSupport::EngineFixture {
protected:
    // The base fixture and the level come first because the units are made inside them, and the
    // effect manager is set up before any effect can be applied. The units have zero Damage and
    // 1000 health, so the numbers checked later come from the raised events and the skills alone.
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        ApplicableEffectManager::Setup();
        // A fixed seed makes the chance draws repeat from run to run, which the test with a 25 %
        // chance relies on to give the same count each time.
        Wrappers::CVRandom::GlobalRandom().SetSeed(5);
        owner = MakeMeleeUnit({.Name = "Boss", .Health = 1000.0f, .Damage = 0, .Flags = EventUnitFlags});
        other = MakeMeleeUnit({.Name = "Hero", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Health = 1000.0f, .Damage = 0, .Flags = EventUnitFlags});
        // Writes the same mask straight into the attribute component's cached copy, so the cache
        // agrees with the Flags the units were made with before the first effect is tried.
        for (TestMeleeUnit* u : {owner, other}) u->Components.Attributes.ConstraintCache = EventUnitFlags;
        active.SetEntity(owner);
        basic.SetEntity(owner);
    }
    // Undoes the setup in roughly reverse order. The match switch is put back first: it is global
    // state, and a test that called Setup(true) would otherwise change how cast passives behave in
    // the tests after it.
    void TearDown() override {
        PassiveSkillUtil::Setup(false);
        ApplicableEffectManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // Raises the event on the owner's components with the result it names; the receiver and attacker
    // are the other unit (or the owner itself for SelfHit, nobody for HitTakenFromNobody).
    void Raise(Event e) {
        // Only the events are called; no health is taken. A unit reported as killed therefore
        // lives on and serves the next table row, and a hit of 10 leaves an owner at 500 health
        // still at 500 unless a skill heals it.
        auto& oc = owner->Components;
        auto& xc = other->Components;
        // Reports a hit the owner deals: the sender is the owner's combatant and the receiver is
        // the other unit's Alive component. The damage and the kill flag are independent, so a row
        // can vary one of them alone.
        const auto dealt = [&](float damage, bool killed) {
            oc.Combatant.OnDoDamage.Call(&oc.Combatant, &xc.Alive, DamageResult{.DamageDealt = damage, .KilledReceiver = killed});
        };
        // Reports a hit the owner takes. The attacker is a pointer and may be null, which is how
        // HitTakenFromNobody describes damage without a source.
        const auto taken = [&](Components::CombatantComponent* attacker, float damage, bool killed) {
            oc.Alive.OnTakeDamage.Call(&oc.Alive, attacker, DamageResult{.DamageDealt = damage, .KilledReceiver = killed});
        };
        switch (e) {
            case Event::HitDealt: dealt(10.0f, false); break;
            case Event::KillDealt: dealt(10.0f, true); break;
            case Event::ZeroHitDealt: dealt(0.0f, false); break;
            case Event::HitTaken: taken(&xc.Combatant, 10.0f, false); break;
            case Event::KilledByHit: taken(&xc.Combatant, 10.0f, true); break;
            case Event::ZeroHitTaken: taken(&xc.Combatant, 0.0f, false); break;
            case Event::SelfHit: taken(&oc.Combatant, 10.0f, false); break;
            case Event::HitTakenFromNobody: taken(nullptr, 10.0f, false); break;
            case Event::Cast: Cast(active); break;
            case Event::BasicCast: Cast(basic); break;
        }
    }
    // What the caster raises for a cast: every cast, and the active-skill event unless basic.
    void Cast(FakeSkill& skill) {
        // The last and current skill are moved on before the events are called, so a listener
        // reads the caster as it stands during the cast. Casting active and then basic leaves
        // LastSkill at active and CurrentSkill at basic.
        auto& caster = owner->Components.SkillCaster;
        caster.LastSkill = caster.CurrentSkill;
        caster.CurrentSkill = &skill;
        caster.OnCastSkill().Call(&caster, &skill);
        // A basic attack raises one event and an active skill raises two. A passive listening to
        // the general cast event thus hears both kinds, while one listening to the active event
        // hears only the second kind.
        if (!skill.Basic) caster.OnCastActiveSkill().Call(&caster, &skill);
    }
    // Reads the modifier part of defence, not its total, so an additive effect of 4 shows up as
    // exactly 4. Tests mostly compare it with a value taken before the event.
    float Armour(TestMeleeUnit* u) const { return u->Components.Attributes.Defense->ModifierValue; }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestMeleeUnit* owner = nullptr;
    TestMeleeUnit* other = nullptr;
    // These two differ above all in the basic flag that Cast reads, and in the cooldown of 5 s
    // against 1 s. Tests put pointers to them into the caster, so they are members and last as
    // long as the test.
    FakeSkill active{9001, false, 1, 5.0f};
    FakeSkill basic{9002, true, 1, 1.0f};
};

// Each row builds a fresh skill, raises one event and measures both units, so an effect that lands
// on the wrong side fails as clearly as one that is missing.
TEST_F(EventPassiveSkillsTest, AnAttributePassiveSkillPicksItsReceiverByTriggerSelfAndOutcome) {
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        bool onSelf;
        Event event;
        float ownerGets, otherGets;  // defence modifier change, +4 on self, -4 on the other unit
    };
    // On a hit dealt, the receiver must survive to be debuffed, while a self-buff comes from a
    // killing hit as well. On a hit taken, the owner must survive and the attacker must be
    // somebody else. The cast row has onSelf false and still expects -4 on the owner: the sign
    // follows the record, but the receiver is the owner either way.
    const Case cases[] = {
        {"debuff on hit", PassiveSkillTrigger::OnHit, false, Event::HitDealt, 0, -4},
        {"debuff not by a killing hit", PassiveSkillTrigger::OnHit, false, Event::KillDealt, 0, 0},
        {"self-buff by a killing hit too", PassiveSkillTrigger::OnHit, true, Event::KillDealt, 4, 0},
        {"no damage, nothing", PassiveSkillTrigger::OnHit, true, Event::ZeroHitDealt, 0, 0},
        {"on kill needs the kill", PassiveSkillTrigger::OnKill, true, Event::HitDealt, 0, 0},
        {"on kill", PassiveSkillTrigger::OnKill, true, Event::KillDealt, 4, 0},
        {"taken: self-buff", PassiveSkillTrigger::OnTakeDamage, true, Event::HitTaken, 4, 0},
        {"taken: not by the killing hit", PassiveSkillTrigger::OnTakeDamage, true, Event::KilledByHit, 0, 0},
        {"taken: never from itself", PassiveSkillTrigger::OnTakeDamage, true, Event::SelfHit, 0, 0},
        {"taken: debuff on the attacker", PassiveSkillTrigger::OnTakeDamage, false, Event::HitTaken, 0, -4},
        {"taken: no attacker, nothing", PassiveSkillTrigger::OnTakeDamage, false, Event::HitTakenFromNobody, 0, 0},
        {"cast: always on self, whatever the record says", PassiveSkillTrigger::OnCastSkill, false, Event::Cast, -4, 0},
        {"active-skill trigger hears basic attacks too", PassiveSkillTrigger::OnCastActiveSkill, true, Event::BasicCast, 4, 0},
        {"hit trigger ignores casts", PassiveSkillTrigger::OnHit, true, Event::Cast, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The effects last 10 s and no time passes between rows, so without this the 4 from an
        // earlier row would still be in place. The baselines are read after the removal for the
        // same reason.
        ApplicableEffectManager::RemoveAllApplicableEffect(owner->Components.Effects);
        ApplicableEffectManager::RemoveAllApplicableEffect(other->Components.Effects);
        const float ownerBefore = Armour(owner), otherBefore = Armour(other);
        // The sign tells the two directions apart: +4 marks a self-buff and -4 a debuff. A chance
        // of 1 takes luck out of the outcome, so a row can fail only on trigger or receiver.
        AttributeEffect effect{.Chance = 1.0f, .Type = AttributeType::DefensePower, .AdditiveModifier = c.onSelf ? 4.0f : -4.0f, .Duration = 10.0f};
        AttributeEffectPassiveSkill skill(owner->Components.Effects, {.Trigger = c.trigger, .EffectToApply = effect, .ApplyOnSelf = c.onSelf});
        ASSERT_TRUE(skill.Setup());
        skill.Register();
        Raise(c.event);
        EXPECT_FLOAT_EQ(Armour(owner) - ownerBefore, c.ownerGets);
        EXPECT_FLOAT_EQ(Armour(other) - otherBefore, c.otherGets);
        skill.Unregister();
        // Unregister must leave no subscription behind. The skill is a local that ends with this
        // iteration, while the owner's events live on into the next row.
        EXPECT_EQ(skill.Attached(), 0u);
    }
}

// With the match switch on, the general cast trigger drops basic attacks, which it accepts outside
// a match. The baseline is taken once: the basic cast must leave it alone, and the active cast
// after it must add exactly 4, which also proves that the skill was listening all along.
TEST_F(EventPassiveSkillsTest, InAMatchACastPassiveSkillIgnoresBasicAttacks) {
    PassiveSkillUtil::Setup(true);
    AttributeEffect effect{.Chance = 1.0f, .Type = AttributeType::DefensePower, .AdditiveModifier = 4.0f, .Duration = 10.0f};
    AttributeEffectPassiveSkill skill(owner->Components.Effects, {.Trigger = PassiveSkillTrigger::OnCastSkill, .EffectToApply = effect, .ApplyOnSelf = true});
    ASSERT_TRUE(skill.Setup());
    skill.Register();
    const float before = Armour(owner);
    Raise(Event::BasicCast);
    EXPECT_FLOAT_EQ(Armour(owner), before);
    Raise(Event::Cast);
    EXPECT_FLOAT_EQ(Armour(owner) - before, 4.0f);
}

// Damage over time, slow, root and stun share one loop here although they do not follow one rule,
// so each row states both what Setup answers and whether the effect lands.
TEST_F(EventPassiveSkillsTest, ControlPassiveSkillsActOnDamagingHitsThatDoNotKill) {
    struct Case {
        const char* name;
        // Each row carries a function that makes the skill, not the skill itself, because the
        // skill binds to a unit's component when it is constructed and must be new for each row.
        // Returning the interface lets four unrelated classes share one table.
        std::function<std::unique_ptr<Skills::IPassiveSkill>(TestMeleeUnit*)> make;
        // What Setup answers is checked apart from whether the skill acts, as the two need not
        // agree: root with an on-kill trigger answers false and still roots on a hit, while damage
        // over time with the same trigger answers false and stays inert.
        bool setupAnswer;
        Event event;
        bool lands;
        std::function<bool(TestMeleeUnit*)> on;
    };
    // Takes the trigger and returns the maker that the row stores. The trigger is captured by
    // value because the maker runs later in the loop, after this call has returned. The slow, root
    // and stun makers below have the same shape.
    const auto dot = [](PassiveSkillTrigger t) {
        return [t](TestMeleeUnit* u) {
            return std::make_unique<DoTPassiveSkill>(u->Components.Combatant,
                                                     DoTPassiveSkillHolder{.DoT = {.Chance = 1.0f, .Damage = 5.0f, .Duration = 3.0f}, .Trigger = t});
        };
    };
    const auto slow = [](PassiveSkillTrigger t) {
        return [t](TestMeleeUnit* u) {
            return std::make_unique<SlowPassiveSkill>(u->Components.Combatant, SlowPassiveSkillHolder{.Slow = {.Chance = 1.0f, .Duration = 3.0f}, .Trigger = t});
        };
    };
    const auto root = [](PassiveSkillTrigger t) {
        return [t](TestMeleeUnit* u) {
            return std::make_unique<RootPassiveSkill>(u->Components.Combatant, RootPassiveSkillHolder{.Root = {.Chance = 1.0f, .Duration = 3.0f}, .Trigger = t});
        };
    };
    const auto stun = [](PassiveSkillTrigger t) {
        return [t](TestMeleeUnit* u) {
            return std::make_unique<StunPassiveSkill>(u->Components.Combatant, StunPassiveSkillHolder{.Stun = {.Chance = 1.0f, .Duration = 3.0f}, .Trigger = t});
        };
    };
    // These probes read the effect component directly. Damage over time is kept in a list because
    // several can run at once, whereas slow, root and stun each have one current entry that is
    // null when there is none.
    const auto dotted = [](TestMeleeUnit* u) { return !u->Components.Effects.Dots.empty(); };
    const auto slowed = [](TestMeleeUnit* u) { return u->Components.Effects.CurrentSlow != nullptr; };
    const auto rooted = [](TestMeleeUnit* u) { return u->Components.Effects.CurrentRoot != nullptr; };
    const auto stunned = [](TestMeleeUnit* u) { return u->Components.Effects.CurrentStun != nullptr; };
    // Zero damage is where the kinds part: an attacker whose hit did nothing is still slowed by a
    // taken-damage trigger, but gets no damage over time. With a hit dealt, a slow needs damage
    // above zero. Stun does not answer hits taken at all, and its Setup says so with false.
    const Case cases[] = {
        {"dot on hit", dot(PassiveSkillTrigger::OnHit), true, Event::HitDealt, true, dotted},
        {"dot not by a kill", dot(PassiveSkillTrigger::OnHit), true, Event::KillDealt, false, dotted},
        {"dot on the attacker", dot(PassiveSkillTrigger::OnTakeDamage), true, Event::HitTaken, true, dotted},
        {"dot not on an attacker of no damage", dot(PassiveSkillTrigger::OnTakeDamage), true, Event::ZeroHitTaken, false, dotted},
        {"dot with a refused trigger is inert", dot(PassiveSkillTrigger::OnKill), false, Event::HitDealt, false, dotted},
        {"slow on hit", slow(PassiveSkillTrigger::OnHit), true, Event::HitDealt, true, slowed},
        {"slow not by a hit of no damage", slow(PassiveSkillTrigger::OnHit), true, Event::ZeroHitDealt, false, slowed},
        {"slow on an attacker of no damage", slow(PassiveSkillTrigger::OnTakeDamage), true, Event::ZeroHitTaken, true, slowed},
        {"slow not when the owner is killed", slow(PassiveSkillTrigger::OnTakeDamage), true, Event::KilledByHit, false, slowed},
        {"root on hit", root(PassiveSkillTrigger::OnHit), true, Event::HitDealt, true, rooted},
        {"root with trigger on-kill still roots on hits", root(PassiveSkillTrigger::OnKill), false, Event::HitDealt, true, rooted},
        {"root not by a kill", root(PassiveSkillTrigger::OnKill), false, Event::KillDealt, false, rooted},
        {"stun on hit", stun(PassiveSkillTrigger::OnHit), true, Event::HitDealt, true, stunned},
        {"stun never from hits taken", stun(PassiveSkillTrigger::OnTakeDamage), false, Event::HitTaken, false, stunned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the other unit alone is enough, because the loop also checks that the owner
        // never receives the effect. Without it, a slow left by one row would make the next row
        // that expects none fail.
        ApplicableEffectManager::RemoveAllApplicableEffect(other->Components.Effects);
        auto skill = c.make(owner);
        EXPECT_EQ(skill->Setup(), c.setupAnswer);
        skill->Register();
        Raise(c.event);
        EXPECT_EQ(c.on(other), c.lands);
        EXPECT_FALSE(c.on(owner)) << "the owner never gets its own control effect";
        skill->Unregister();
    }
}

// The heal goes to the owner whatever the trigger. No frames are stepped, so each heal applied is
// still in the list when it is counted, and the length of the list equals the number of events
// that were accepted.
TEST_F(EventPassiveSkillsTest, AHealOverTimePassiveSkillHealsItsOwner) {
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        std::vector<Event> events;
        std::size_t hots;
    };
    // Two events are raised per row so that the count shows which of them qualified. For the
    // general cast trigger both count and give 2; for the active trigger the basic attack drops
    // out and leaves 1.
    const Case cases[] = {
        {"hits taken but the killing one", PassiveSkillTrigger::OnTakeDamage, {Event::HitTaken, Event::KilledByHit}, 1},
        {"every cast", PassiveSkillTrigger::OnCastSkill, {Event::Cast, Event::BasicCast}, 2},
        {"active casts only", PassiveSkillTrigger::OnCastActiveSkill, {Event::Cast, Event::BasicCast}, 1},
        {"refused trigger", PassiveSkillTrigger::OnHit, {Event::HitDealt, Event::HitTaken}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicableEffectManager::RemoveAllApplicableEffect(owner->Components.Effects);
        HoTPassiveSkill skill(owner->Components.Effects, {.HoT = {.Chance = 1.0f, .Heal = 5.0f, .Duration = 0.0f}, .Trigger = c.trigger});
        // The answer is ignored here because the last row has a trigger the skill refuses.
        // Registering it regardless shows that a refused skill stays silent when its events come.
        skill.Setup();
        skill.Register();
        for (Event e : c.events) Raise(e);
        EXPECT_EQ(owner->Components.Effects.Hots.size(), c.hots);
        EXPECT_TRUE(other->Components.Effects.Hots.empty());
        skill.Unregister();
    }
}

// In a match the cast events no longer heal; the heal comes from a separate call made when a skill
// is applied, and its amount is a percentage of the owner's default health.
TEST_F(EventPassiveSkillsTest, InAMatchAHealOverTimeOnCastHealsAPercentOfDefaultHealthPerQualifyingCast) {
    PassiveSkillUtil::Setup(true);
    HoTPassiveSkill skill(owner->Components.Effects, {.HoT = {.Chance = 1.0f, .Heal = 10.0f, .Duration = 0.0f}, .Trigger = PassiveSkillTrigger::OnCastSkill});
    // The record's 10 is read as a percentage and kept apart from HoT.Heal, which holds the
    // computed amount once an application has landed: 10 % of 1000 is 100. Keeping the percentage
    // separate means a later application does not work from a figure that was already converted.
    EXPECT_FLOAT_EQ(skill.MultiplayerPercent, 10.0f);
    ASSERT_TRUE(skill.Setup());
    skill.Register();
    auto& caster = owner->Components.SkillCaster;
    Raise(Event::Cast);
    Raise(Event::Cast);
    EXPECT_TRUE(owner->Components.Effects.Hots.empty()) << "in a match the cast events heal nothing";

    struct Row {
        const char* name;
        FakeSkill* last;
        FakeSkill* current;
        int count;
        bool heals;
    };
    // A heal needs two active skills in a row and the first application of the current one. The
    // rows after the first break one condition each: the count, the kind of the previous skill,
    // the kind of the current skill, and the presence of a previous skill, which may be null.
    const Row rows[] = {
        {"two active skills, first application", &active, &active, 0, true},
        {"a later application of the same cast", &active, &active, 1, false},
        {"the previous skill a basic attack", &basic, &active, 0, false},
        {"casting a basic attack", &active, &basic, 0, false},
        {"no previous skill", nullptr, &active, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ApplicableEffectManager::RemoveAllApplicableEffect(owner->Components.Effects);
        // The caster's history is written directly instead of going through Cast, since Cast
        // shifts the current skill into the last one and could not produce pairs such as a null
        // previous skill at this point.
        caster.LastSkill = r.last;
        caster.CurrentSkill = r.current;
        skill.MultiplayerOnSkillApply(&caster, r.current, r.count);
        EXPECT_EQ(owner->Components.Effects.Hots.size(), r.heals ? 1u : 0u);
        if (r.heals) {
            EXPECT_FLOAT_EQ(skill.Holder().HoT.Heal, 100.0f) << "10 % of 1000 default health";
        }
    }
    ApplicableEffectManager::RemoveAllApplicableEffect(owner->Components.Effects);
    auto& otherCaster = other->Components.SkillCaster;
    otherCaster.LastSkill = &active;
    otherCaster.CurrentSkill = &active;
    // The arguments are those of the row that heals, two active skills and a count of 0, so the
    // only thing left to turn the call away is that the caster belongs to another unit.
    skill.MultiplayerOnSkillApply(&otherCaster, &active, 0);
    EXPECT_TRUE(owner->Components.Effects.Hots.empty()) << "another unit's cast";
}

// Unlike a heal over time, this skill changes the owner's health at once, so the test reads the
// health value itself.
TEST_F(EventPassiveSkillsTest, ARestoreHealthPassiveSkillHealsOnItsEventsUpToTheMaximum) {
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        Event event;
        float healed;
    };
    // A killing hit counts for the on-hit trigger as well as the on-kill one, but a hit without
    // damage does not. For hits taken the owner must survive, since a heal after the killing blow
    // would come too late.
    const Case cases[] = {
        {"damaging hit", PassiveSkillTrigger::OnHit, Event::HitDealt, 50},
        {"killing hit on hit", PassiveSkillTrigger::OnHit, Event::KillDealt, 50},
        {"hit of no damage", PassiveSkillTrigger::OnHit, Event::ZeroHitDealt, 0},
        {"kill needs the kill", PassiveSkillTrigger::OnKill, Event::HitDealt, 0},
        {"kill", PassiveSkillTrigger::OnKill, Event::KillDealt, 50},
        {"hit taken", PassiveSkillTrigger::OnTakeDamage, Event::HitTaken, 50},
        {"not the hit that kills it", PassiveSkillTrigger::OnTakeDamage, Event::KilledByHit, 0},
        {"cast", PassiveSkillTrigger::OnCastSkill, Event::BasicCast, 50},
        {"active cast ignores basic attacks", PassiveSkillTrigger::OnCastActiveSkill, Event::BasicCast, 0},
        {"active cast", PassiveSkillTrigger::OnCastActiveSkill, Event::Cast, 50},
        {"refused trigger", PassiveSkillTrigger::OnHealthBelow, Event::HitTaken, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Health is put back to 500 for each row, far enough below the maximum of 1000 that the
        // full 50 fits. A difference of 50 then means exactly one heal.
        AttributeUtil::SetAttributeCurrentValue(owner->Components.Attributes, AttributeType::Health, 500.0f);
        RestoreHealthPassiveSkill skill(owner->Components.Alive, owner->Components.Attributes, {.Trigger = c.trigger, .HealthToAdd = 50.0f, .Chance = 1.0f});
        skill.Setup();
        skill.Register();
        Raise(c.event);
        EXPECT_FLOAT_EQ(owner->Components.Alive.Health.CurrentValue - 500.0f, c.healed);
        skill.Unregister();
    }
    // 980 plus 50 would be 1030, so this start value forces the limit of 1000 to act.
    AttributeUtil::SetAttributeCurrentValue(owner->Components.Attributes, AttributeType::Health, 980.0f);
    RestoreHealthPassiveSkill full(owner->Components.Alive, owner->Components.Attributes, {.Trigger = PassiveSkillTrigger::OnHit, .HealthToAdd = 50.0f, .Chance = 1.0f});
    full.Setup();
    full.Register();
    Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(owner->Components.Alive.Health.CurrentValue, 1000.0f) << "capped at the maximum";

    AttributeUtil::SetAttributeCurrentValue(owner->Components.Attributes, AttributeType::Health, 500.0f);
    RestoreHealthPassiveSkill never(owner->Components.Alive, owner->Components.Attributes, {.Trigger = PassiveSkillTrigger::OnHit, .HealthToAdd = 50.0f, .Chance = -1.0f});
    // This skill must stop listening before the next part raises hits, or it would add 50 for each
    // of them and hide that the other one heals nothing.
    full.Unregister();
    never.Setup();
    never.Register();
    // Raised several times because a single miss could also be luck with a small positive chance.
    for (int i = 0; i < 5; ++i) Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(owner->Components.Alive.Health.CurrentValue, 500.0f) << "no draw is below a negative chance";
}

TEST_F(EventPassiveSkillsTest, ACooldownPassiveSkillShortensEverySkillOnKillsAndCasts) {
    // 2 s off: 5 s and 1.5 s become 3 s and 0; a ready skill stays at 0.
    FakeSkill second{9003, false, 1, 5.0f};
    FakeSkill ready{9004, false, 1, 5.0f};
    auto& caster = owner->Components.SkillCaster;
    // The caster's list is swapped for pointers that include two locals. The old list is put back
    // at the end so that the caster does not keep pointers to skills that have gone out of scope.
    const auto saved = caster.Skills;
    caster.Skills = {&active, &basic, &second, &ready};
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        Event event;
        bool shortens;
    };
    const Case cases[] = {
        {"kill", PassiveSkillTrigger::OnKill, Event::KillDealt, true},
        {"a hit that does not kill", PassiveSkillTrigger::OnKill, Event::HitDealt, false},
        {"any cast", PassiveSkillTrigger::OnCastSkill, Event::BasicCast, true},
        {"active casts only", PassiveSkillTrigger::OnCastActiveSkill, Event::BasicCast, false},
        {"refused trigger", PassiveSkillTrigger::OnHit, Event::HitDealt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, since a row that shortens leaves lower values behind. The four
        // starts cover the cases of the subtraction: above 2 s, below 2 s, exactly 2 s and already
        // past zero. The last ends at 0, so the result is raised to zero and not merely kept from
        // falling further.
        active.CooldownLeft = 5.0f;
        basic.CooldownLeft = 1.5f;
        second.CooldownLeft = 2.0f;
        ready.CooldownLeft = -0.5f;
        SubtractCooldownPassiveSkill skill(caster, {.Trigger = c.trigger, .Chance = 1.0f, .SecondsToSubtract = 2.0f});
        skill.Setup();
        skill.Register();
        Raise(c.event);
        if (c.shortens) {
            EXPECT_FLOAT_EQ(active.CooldownLeft, 3.0f);
            EXPECT_FLOAT_EQ(basic.CooldownLeft, 0.0f);
            EXPECT_FLOAT_EQ(second.CooldownLeft, 0.0f);
            EXPECT_FLOAT_EQ(ready.CooldownLeft, 0.0f);
        } else {
            // When the trigger does not match, the values must be untouched, not merely longer
            // than the shortened ones.
            EXPECT_FLOAT_EQ(active.CooldownLeft, 5.0f);
            EXPECT_FLOAT_EQ(basic.CooldownLeft, 1.5f);
        }
        skill.Unregister();
    }
    caster.Skills = saved;
}

// Covers both orders of destruction: skills that go before their unit, and a unit that goes before
// its skills. In the first, the skill must take itself off the unit's events; in the second, it
// must not reach into components that no longer exist.
TEST_F(EventPassiveSkillsTest, PassiveSkillsDestroyedWhileRegisteredOrOutlivingTheirOwnerAreNeverCalled) {
    std::vector<std::unique_ptr<Skills::IPassiveSkill>> skills;
    // Adds one skill of each kind listening to the given unit, then sets up and registers
    // everything in the vector. The vector must be empty at the call, otherwise skills from an
    // earlier call would be set up and registered a second time.
    const auto all = [&](TestMeleeUnit* u) {
        auto& c = u->Components;
        skills.push_back(std::make_unique<AttributeEffectPassiveSkill>(
            c.Effects, AttributeEffectPassiveSkillHolder{.Trigger = PassiveSkillTrigger::OnCastSkill, .EffectToApply = {.Type = AttributeType::DefensePower}, .ApplyOnSelf = true}));
        skills.push_back(std::make_unique<DoTPassiveSkill>(c.Combatant, DoTPassiveSkillHolder{.DoT = {.Chance = 1.0f}, .Trigger = PassiveSkillTrigger::OnTakeDamage}));
        skills.push_back(std::make_unique<HoTPassiveSkill>(c.Effects, HoTPassiveSkillHolder{.HoT = {.Chance = 1.0f}, .Trigger = PassiveSkillTrigger::OnCastActiveSkill}));
        skills.push_back(std::make_unique<SlowPassiveSkill>(c.Combatant, SlowPassiveSkillHolder{.Slow = {.Chance = 1.0f}, .Trigger = PassiveSkillTrigger::OnHit}));
        skills.push_back(std::make_unique<RootPassiveSkill>(c.Combatant, RootPassiveSkillHolder{.Root = {.Chance = 1.0f}, .Trigger = PassiveSkillTrigger::OnHit}));
        skills.push_back(std::make_unique<StunPassiveSkill>(c.Combatant, StunPassiveSkillHolder{.Stun = {.Chance = 1.0f}, .Trigger = PassiveSkillTrigger::OnHit}));
        skills.push_back(std::make_unique<RestoreHealthPassiveSkill>(c.Alive, c.Attributes,
                                                                     RestoreHealthPassiveSkillHolder{.Trigger = PassiveSkillTrigger::OnTakeDamage, .HealthToAdd = 1.0f, .Chance = 1.0f}));
        skills.push_back(std::make_unique<SubtractCooldownPassiveSkill>(
            c.SkillCaster, SubtractCooldownPassiveSkillHolder{.Trigger = PassiveSkillTrigger::OnCastSkill, .Chance = 1.0f, .SecondsToSubtract = 1.0f}));
        skills.push_back(std::make_unique<ActiveSkillTriggerComponent>(*u, ActiveSkillTriggerHolder{PassiveSkillTrigger::OnCastSkill, "LinkedStrike"}));
        for (auto& s : skills) {
            s->Setup();
            s->Register();
        }
    };
    all(owner);
    // Unregister is left out on purpose in this half, so the destructors alone have to undo the
    // subscriptions. The three events raised afterwards reach triggers that these skills were
    // listening to.
    skills.clear();  // destroyed while registered: they leave the owner's events
    active.CooldownLeft = 4.0f;
    AttributeUtil::SetAttributeCurrentValue(owner->Components.Attributes, AttributeType::Health, 500.0f);
    for (Event e : {Event::HitDealt, Event::HitTaken, Event::Cast}) Raise(e);  // under the sanitizer: no call into freed skills
    EXPECT_FLOAT_EQ(active.CooldownLeft, 4.0f) << "no cooldown taken off or added by a gone skill";
    EXPECT_FLOAT_EQ(Armour(owner), 0.0f) << "no effect applied by a gone skill";
    EXPECT_FLOAT_EQ(owner->Components.Alive.Health.CurrentValue, 500.0f) << "no health restored by a gone skill";
    EXPECT_EQ(owner->Components.Effects.CurrentSlow, nullptr);
    EXPECT_EQ(other->Components.Effects.CurrentSlow, nullptr) << "no slow put on the hit unit by a gone skill";

    all(other);
    // One for each kind pushed above. The count guards the second half against running on a vector
    // that is short of a kind.
    ASSERT_EQ(skills.size(), 9u);
    Platform::Object::DestroyImmediate(other->GetGameObject());  // the owner goes first
    // Unregister and Release are called with the unit already destroyed, and the destructors
    // follow. Each of these steps would normally touch the unit's events, so each must notice that
    // they are gone.
    for (auto& s : skills) {
        s->Unregister();
        s->Release();
    }
    skills.clear();
    Raise(Event::HitTaken);
    EXPECT_FLOAT_EQ(owner->Components.Alive.Health.CurrentValue, 500.0f) << "the other's skills never reached the owner";
}


// A parameter with a value and an attribute, and the remaining fields neutral. Tests that need a
// scaling attribute or a text set it on the result afterwards.
PassiveSkillParameters Flat(float value, AttributeType attribute = AttributeType::None) {
    return {value, attribute, {1.0f}, AttributeType::None, {}};
}

// Returns a shared record so that a test can hold on to it while the skill is built: some tests
// change the trigger between builds, and one reads a parameter back to see that building left it
// right. The parameters are taken by value and moved in.
std::shared_ptr<PassiveSkillInfo> Record(PassiveSkillTrigger trigger, PassiveSkillAction action, std::vector<PassiveSkillParameters> params,
                                         bool onSelf = false) {
    auto info = std::make_shared<PassiveSkillInfo>();
    info->Id = 31;
    info->Trigger = trigger;
    info->Action = action;
    info->ApplyOnSelf = onSelf;
    info->Params = std::move(params);
    return info;
}

// One record yields several effects that are set up, registered and dropped as a unit. The first
// parameter is the shared duration, and each later one is an attribute with its amount.
TEST_F(EventPassiveSkillsTest, SeveralAttributeEffectsActAsOneSharingTheFirstParametersTime) {
    const auto info = Record(PassiveSkillTrigger::OnHit, PassiveSkillAction::MultipleAttributeEffects,
                             {Flat(5), Flat(20, AttributeType::DefensePower), Flat(30, AttributeType::AttackPower)});
    auto made = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{info, 1, 0});
    // A plain pointer for looking at the concrete type; the smart pointer above keeps ownership.
    // The cast gives null if the factory built another kind, and the assertion then stops the test
    // before it is used.
    auto* group = dynamic_cast<MultipleAttributeEffectsPassiveSkill*>(made.get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Children().size(), 2u) << "one child per parameter after the first";
    const auto& first = group->Children()[0]->Holder().EffectToApply;
    const auto& second = group->Children()[1]->Holder().EffectToApply;
    EXPECT_EQ(first.Type, AttributeType::DefensePower);
    // The record says 20 without a sign. ApplyOnSelf is false in it, so the builder turns the
    // amount negative: 20 becomes -20 and 30 becomes -30.
    EXPECT_FLOAT_EQ(first.AdditiveModifier, -20.0f) << "put on the other unit: a debuff";
    EXPECT_FLOAT_EQ(first.Duration, 5.0f);
    EXPECT_EQ(second.Type, AttributeType::AttackPower);
    EXPECT_FLOAT_EQ(second.AdditiveModifier, -30.0f);
    EXPECT_FLOAT_EQ(second.Duration, 5.0f);
    EXPECT_FLOAT_EQ(first.Chance, 1.0f);

    ASSERT_TRUE(group->Setup());
    group->Register();
    const float armour = Armour(other);
    const float attack = other->Components.Attributes.AttackPower->ModifierValue;
    Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(Armour(other) - armour, -20.0f);
    EXPECT_FLOAT_EQ(other->Components.Attributes.AttackPower->ModifierValue - attack, -30.0f);
    group->Unregister();
    // Unregistering stops new effects but does not take back those already applied, so they are
    // removed by hand. With the armour at its baseline again, a child that still listened would
    // show up as -20 on the next hit.
    ApplicableEffectManager::RemoveAllApplicableEffect(other->Components.Effects);
    Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(Armour(other), armour) << "unregistered together";
    group->Release();

    // A trigger the children refuse refuses the group; a record of the duration alone has no child.
    const auto refused = Record(PassiveSkillTrigger::OnHealthBelow, PassiveSkillAction::MultipleAttributeEffects,
                                {Flat(5), Flat(20, AttributeType::DefensePower)});
    EXPECT_FALSE(TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{refused, 1, 0})->Setup());
    const auto lone = Record(PassiveSkillTrigger::OnHit, PassiveSkillAction::MultipleAttributeEffects, {Flat(5)});
    auto empty = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{lone, 1, 0});
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Setup());
}

// Adds a second enemy and registers all three units with the world manager, which the area check
// depends on to find units. With the radius of 4 used below, the other unit starts inside and the
// far one outside, and tests move them across that line.
class EnemiesInAreaTest : public EventPassiveSkillsTest {
protected:
    void SetUp() override {
        EventPassiveSkillsTest::SetUp();
        // The base setup puts this unit at (30, 0, 30), well outside the radius, so it is moved
        // close before it is registered.
        Place(other, {2, 0, 0});
        far = MakeMeleeUnit({.Name = "FarHero", .Team = Teams::PlayerTeam, .Position = {14, 0, 0}, .Health = 1000.0f, .Damage = 0, .Flags = EventUnitFlags});
        for (TestMeleeUnit* u : {owner, other, far}) World::WorldManager::AddEntity(u->Components.World);
    }
    // Moving the transform is not enough by itself: the world manager keeps its own information
    // about each entity, so it is refreshed in the same step. A check in a later frame then sees
    // the new position.
    static void Place(TestMeleeUnit* u, Platform::Vector3 at) {
        u->GetGameObject()->GetTransform().SetPosition(at);
        World::WorldManager::UpdateEntityInformation(u->Components.World);
    }
    // Builds an area skill from a record and returns it under its concrete type, or null if the
    // factory made something else. The record stays in a member so that tests can read it after
    // the build.
    std::unique_ptr<EnemiesInAreaPassiveSkill> Make(std::vector<PassiveSkillParameters> params,
                                                    PassiveSkillAction action = PassiveSkillAction::IncreaseAttribute) {
        info = Record(PassiveSkillTrigger::OnEnterArea, action, std::move(params));
        auto made = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{info, 1, 0});
        if (dynamic_cast<EnemiesInAreaPassiveSkill*>(made.get()) == nullptr) return nullptr;
        // Ownership moves only after the dynamic cast has confirmed the type, which is what makes
        // the static cast valid. On the null path above, the object is still owned by the first
        // pointer and is destroyed with it.
        return std::unique_ptr<EnemiesInAreaPassiveSkill>(static_cast<EnemiesInAreaPassiveSkill*>(made.release()));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    std::shared_ptr<PassiveSkillInfo> info;
    TestMeleeUnit* far = nullptr;
};

TEST_F(EnemiesInAreaTest, EnemiesInsideTheRadiusGetTheChangeWhileTheyStay) {
    // A radius of -4 in the record is 4, and 4 is left in the record.
    auto area = Make({Flat(-4), Flat(10, AttributeType::DefensePower), Flat(7, AttributeType::None)});
    ASSERT_NE(area, nullptr);
    EXPECT_FLOAT_EQ(area->Holder().Radius, 4.0f);
    EXPECT_FLOAT_EQ(info->Params[0].Value, 4.0f) << "the record keeps the radius it was given";
    const float near0 = Armour(other), far0 = Armour(far);
    ASSERT_TRUE(area->Setup());
    // No Register is called here: Setup by itself puts the skill on the frame loop, and one frame
    // is enough for the first check.
    Frames(1);
    EXPECT_FLOAT_EQ(Armour(other) - near0, 10.0f) << "the first check is the first frame after set-up";
    EXPECT_FLOAT_EQ(Armour(far), far0);
    EXPECT_FLOAT_EQ(Armour(owner), 0.0f) << "never the owner";
    EXPECT_EQ(area->AffectedCount(), 1);

    // Staying inside changes nothing more; checks come every 20 frames.
    Frames(40);
    EXPECT_FLOAT_EQ(Armour(other) - near0, 10.0f);

    // Leaving takes it back at the next check, entering gives it.
    Place(other, {16, 0, 0});
    Place(far, {1, 0, 1});
    // With a check every 20 frames, stepping 20 covers exactly one, wherever in the cycle the
    // moves were made. That single check has to handle one enemy leaving and one entering, so the
    // count stays at 1 although the enemy behind it changed.
    Frames(20);
    EXPECT_FLOAT_EQ(Armour(other), near0);
    EXPECT_FLOAT_EQ(Armour(far) - far0, 10.0f);
    EXPECT_EQ(area->AffectedCount(), 1);

    // A paused owner checks nothing.
    StatusUtil::AddStatus(owner->Components.Status, EntityStatus::Paused);
    // The enemy walks out while the owner is paused and keeps the 10, as nothing is taken back
    // without a check. Once the pause ends, the next check within 20 frames catches up.
    Place(far, {16, 0, 2});
    Frames(40);
    EXPECT_FLOAT_EQ(Armour(far) - far0, 10.0f);
    StatusUtil::RemoveStatus(owner->Components.Status, EntityStatus::Paused);
    Frames(20);
    EXPECT_FLOAT_EQ(Armour(far), far0);
    EXPECT_EQ(area->AffectedCount(), 0);

    // Released: off the frame loop, nothing more changes.
    area->Release();
    // The enemy stands inside the radius again but has no change on it at this point, so a check
    // that still ran would raise its armour by 10.
    Place(far, {1, 0, 1});
    Frames(40);
    EXPECT_FLOAT_EQ(Armour(far), far0);
}

// The amount given to an enemy depends on that enemy's attack power, so it has to be remembered
// per enemy at entry and not computed again at exit.
TEST_F(EnemiesInAreaTest, WhatIsTakenBackIsWhatWasAddedThoughTheEnemysAttackChangedMeanwhile) {
    PassiveSkillParameters byAttack = Flat(10, AttributeType::DefensePower);
    byAttack.ScalingAttribute = AttributeType::AttackPower;
    AttributeUtil::SetAttributeCurrentAndDefaultValue(other->Components.Attributes, AttributeType::AttackPower, 100.0f);
    auto area = Make({Flat(4), byAttack});
    ASSERT_NE(area, nullptr);
    const float before = Armour(other);
    area->Setup();
    Frames(1);
    // The scaling adds 1 / 1.01, about 0.990, to the factor of 1, so the base of 10 becomes about
    // 19.90. The comparison allows a small tolerance because the sum is made in floating point.
    const float added = 10.0f * (1.0f + 1.0f / 1.01f);
    EXPECT_NEAR(Armour(other) - before, added, 1e-3f) << "scaled on the enemy's own attack power";
    // The attack power drops to 0 while the enemy is still inside, and only then does it leave. An
    // exit that scaled the 10 by the present attack power would not arrive at the 19.90 given
    // earlier.
    AttributeUtil::SetAttributeCurrentAndDefaultValue(other->Components.Attributes, AttributeType::AttackPower, 0.0f);
    Place(other, {16, 0, 0});
    Frames(20);
    EXPECT_NEAR(Armour(other), before, 1e-3f) << "an amount scaled anew would leave the armour drifting";
}

TEST_F(EnemiesInAreaTest, AnyActionStillActsAndGoneEnemiesOrSkillsAreNeverReached) {
    auto area = Make({Flat(4), Flat(10, AttributeType::DefensePower)}, PassiveSkillAction::ApplyStun);
    ASSERT_NE(area, nullptr) << "an area record becomes this skill whatever its action";
    // The stun action makes Setup answer false, yet the skill is on the frame loop and affects the
    // enemy on the next frame. The answer is therefore no sign that the skill is idle.
    EXPECT_FALSE(area->Setup());
    Frames(1);
    EXPECT_EQ(area->AffectedCount(), 1) << "it acts all the same";

    // The enemy inside goes: it is forgotten at the next check without being touched.
    World::WorldManager::RemoveEntity(other->Components.World);
    Platform::Object::DestroyImmediate(other->GetGameObject());
    other = nullptr;
    Frames(20);
    EXPECT_EQ(area->AffectedCount(), 0);

    // The skill goes while on the frame loop: the loop never calls it again.
    area.reset();
    Place(far, {1, 0, 1});
    const float far0 = Armour(far);
    Frames(40);
    EXPECT_FLOAT_EQ(Armour(far), far0);

    // Its owner goes first: the skill asks nothing of it.
    auto second = Make({Flat(4), Flat(10, AttributeType::DefensePower)});
    ASSERT_NE(second, nullptr);
    second->Setup();
    // No frame runs between Setup and the owner's end, so the skill has affected nobody yet. The
    // far enemy stands inside the radius from the step before, and a count of 0 shows that the
    // check stops once the owner is gone.
    World::WorldManager::RemoveEntity(owner->Components.World);
    Platform::Object::DestroyImmediate(owner->GetGameObject());
    owner = nullptr;
    Frames(40);
    EXPECT_EQ(second->AffectedCount(), 0);
}

// The factory chooses the class from the record's action and trigger. The table asks only whether
// an object comes out and whether its Setup accepts the trigger; the behaviour is tested
// elsewhere, apart from one heal at the end.
TEST_F(EventPassiveSkillsTest, ALearnedRecordBecomesItsPassiveSkillObject) {
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        PassiveSkillAction action;
        bool made;
    };
    // The constant row uses the same action as the first row, which does build, so the trigger
    // alone decides that no object is made.
    const Case cases[] = {
        {"restore health", PassiveSkillTrigger::OnHit, PassiveSkillAction::RestoreHealth, true},
        {"subtract cooldown", PassiveSkillTrigger::OnKill, PassiveSkillAction::SubtractCooldown, true},
        {"increase attribute", PassiveSkillTrigger::OnHealthBelow, PassiveSkillAction::IncreaseAttribute, true},
        {"cleanse", PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::RemoveAttributeEffects, true},
        {"a stun, on a copy of its template", PassiveSkillTrigger::OnHit, PassiveSkillAction::ApplyStun, true},
        {"a constant skill is no object", PassiveSkillTrigger::Constant, PassiveSkillAction::RestoreHealth, false},
        {"a linked active skill made ready", PassiveSkillTrigger::OnHit, PassiveSkillAction::ActiveSkillTrigger, true},
        {"an attribute changed by the damage of hits", PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::IncreaseEnemyAttribute, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = std::make_shared<PassiveSkillInfo>();
        info->Trigger = c.trigger;
        info->Action = c.action;
        // The same two values serve every row, and what they mean depends on the action. For
        // restoring health they are the chance in percent and the amount, as the last part of the
        // test shows.
        info->Params = {{100.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}, {40.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}};
        auto skill = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{info, 1, 0});
        ASSERT_EQ(skill != nullptr, c.made);
        if (skill) {
            EXPECT_TRUE(skill->Setup());
        }
    }

    // Restore health at chance 100 %: 40 health on every damaging hit.
    auto info = std::make_shared<PassiveSkillInfo>();
    info->Trigger = PassiveSkillTrigger::OnHit;
    info->Action = PassiveSkillAction::RestoreHealth;
    info->Params = {{100.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}, {40.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}};
    auto heal = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{info, 1, 0});
    ASSERT_NE(heal, nullptr);
    ASSERT_TRUE(heal->Setup());
    heal->Register();
    // Lowering the health to 500 leaves room for the 40. The hit comes from Raise, which takes no
    // health itself, so 540 is the heal alone.
    AttributeUtil::SetAttributeCurrentValue(owner->Components.Attributes, AttributeType::Health, 500.0f);
    Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(owner->Components.Alive.Health.CurrentValue, 540.0f);
    heal->Unregister();
}

// When the trigger fires, the linked skill's cooldown drops to 0 and every other skill on the
// caster gets 0.1 s added, so the linked one can be cast first.
TEST_F(EventPassiveSkillsTest, ATriggerPassiveMakesItsLinkedSkillReadyAndMakesEveryOtherWait) {
    // A linked skill with a 10 s cooldown: after a hit it is ready, every other skill waits at least 0.1 s more.
    FakeSkill linked{9005, false, 1, 10.0f};
    auto& caster = owner->Components.SkillCaster;
    const auto saved = caster.Skills;
    // The list includes a local skill, so the original list is restored as the last step, before
    // that local goes away.
    caster.Skills = {&active, &basic, &linked};
    const auto info = Record(PassiveSkillTrigger::OnHit, PassiveSkillAction::ActiveSkillTrigger, {Flat(0)});
    // The linked skill is named by the text of the first parameter, not by its number, which is 0
    // here.
    info->Params[0].StringValue = "LinkedStrike";
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        Event event;
        bool reacts;
    };
    // Two rows go against what the trigger's name suggests: on-kill also reacts to a hit that does
    // not kill, and the general cast trigger hears a basic attack. The rows that expect nothing
    // pair a trigger with an event from another source.
    const Case cases[] = {
        {"a hit dealt", PassiveSkillTrigger::OnHit, Event::HitDealt, true},
        {"on kill reacts to a hit that does not kill", PassiveSkillTrigger::OnKill, Event::HitDealt, true},
        {"a hit taken", PassiveSkillTrigger::OnTakeDamage, Event::HitTaken, true},
        {"a hit taken is not heard on hit", PassiveSkillTrigger::OnHit, Event::HitTaken, false},
        {"a cast of another skill", PassiveSkillTrigger::OnCastSkill, Event::Cast, true},
        {"a basic attack's cast", PassiveSkillTrigger::OnCastSkill, Event::BasicCast, true},
        {"a cast is not heard on hit", PassiveSkillTrigger::OnHit, Event::Cast, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by all rows, so its trigger is changed before each build and the
        // skill made from it picks up the new one.
        info->Trigger = c.trigger;
        auto made = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{info, 1, 0});
        auto* trigger = dynamic_cast<ActiveSkillTriggerComponent*>(made.get());
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->GetActiveSkillAsset(), "LinkedStrike") << "the first parameter's text";
        active.CooldownLeft = 5.0f;
        basic.CooldownLeft = -0.5f;
        linked.CooldownLeft = 10.0f;
        // The record gives only a name, so the test hands over the skill object itself. Without it
        // the linked skill would be treated like the others and gain the wait.
        trigger->SetActiveSkill(&linked);
        EXPECT_TRUE(trigger->Setup());
        trigger->Register();
        Raise(c.event);
        EXPECT_FLOAT_EQ(linked.CooldownLeft, c.reacts ? 0.0f : 10.0f);
        // 5.0 plus 0.1 gives 5.1. The basic attack starts at -0.5 and is first raised to 0, giving
        // 0.1; adding to the raw value would leave it at -0.4 and still ready.
        EXPECT_FLOAT_EQ(active.CooldownLeft, c.reacts ? 5.1f : 5.0f);
        EXPECT_FLOAT_EQ(basic.CooldownLeft, c.reacts ? 0.1f : -0.5f) << "a ready skill counts from 0";
        trigger->Unregister();
    }

    // The linked skill's own cast changes nothing; after Unregister no cast is heard.
    info->Trigger = PassiveSkillTrigger::OnCastSkill;
    ActiveSkillTriggerComponent onCast(*owner, PassiveSkillUtil::ActiveSkillTriggerNumbers(PassiveSkillInstance{info, 1, 0}));
    ASSERT_TRUE(onCast.Setup());
    onCast.SetActiveSkill(&linked);
    onCast.Register();
    active.CooldownLeft = 5.0f;
    linked.CooldownLeft = 10.0f;
    // Here the skill being cast is the linked one. If it reacted to its own cast, its cooldown
    // would fall from 10 to 0 each time and it could be repeated without end.
    Cast(linked);
    EXPECT_FLOAT_EQ(linked.CooldownLeft, 10.0f);
    EXPECT_FLOAT_EQ(active.CooldownLeft, 5.0f);
    onCast.Unregister();
    Raise(Event::Cast);
    EXPECT_FLOAT_EQ(linked.CooldownLeft, 10.0f);

    // No linked skill loaded, or one that left the caster: only the wait is added.
    info->Trigger = PassiveSkillTrigger::OnHit;
    ActiveSkillTriggerComponent lone(*owner, PassiveSkillUtil::ActiveSkillTriggerNumbers(PassiveSkillInstance{info, 1, 0}));
    ASSERT_TRUE(lone.Setup());
    lone.Register();
    // With no link set, this skill is one of the others: 3.0 becomes 3.1 instead of 0.
    linked.CooldownLeft = 3.0f;
    Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(linked.CooldownLeft, 3.1f);
    FakeSkill elsewhere{9006, false, 1, 10.0f};
    elsewhere.CooldownLeft = 4.0f;
    // The linked skill exists but is not in the caster's list. It stays at 4.0, so it is neither
    // made ready nor given the wait.
    lone.SetActiveSkill(&elsewhere);
    Raise(Event::HitDealt);
    EXPECT_FLOAT_EQ(elsewhere.CooldownLeft, 4.0f) << "a skill no longer on the caster is not touched";
    lone.Unregister();
    EXPECT_FALSE(ActiveSkillTriggerComponent(*owner, {PassiveSkillTrigger::OnHealthBelow, "LinkedStrike"}).Setup());
    caster.Skills = saved;
}

// The size of the change follows the damage of each hit: the first parameter is a percentage of it
// and names the attribute. With a taken-damage trigger the attacker is changed, with an on-hit
// trigger the owner.
TEST_F(EventPassiveSkillsTest, AnEnemyAttributePassiveChangesTheAttackerOrItsOwnerByAPercentOfTheDamage) {
    // -50 % of each 10-damage hit taken off the attacker's attack power; the change accumulates.
    const auto taken = Record(PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::IncreaseEnemyAttribute,
                              {Flat(-50, AttributeType::AttackPower), Flat(20)});
    auto made = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{taken, 1, 0});
    auto* skill = dynamic_cast<IncreaseEnemyAttributePassiveSkill*>(made.get());
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->Holder().Chance, 1.0f) << "two parameters: every hit";
    // The record's 20 is a percentage and is stored as the fraction 0.2, whereas the first
    // parameter is handed back as the -50 it was given.
    EXPECT_FLOAT_EQ(skill->Threshold(), 0.2f);
    EXPECT_FLOAT_EQ(skill->GetAttributeValueToAdd(), -50.0f);
    ASSERT_TRUE(skill->Setup());
    skill->Register();
    const float attack = other->Components.Attributes.AttackPower->ModifierValue;
    Raise(Event::HitTaken);
    Raise(Event::HitTaken);
    // Each hit of 10 takes 50 % of 10, which is 5, so two hits make -10. The owner's own attack
    // power is checked as well, to show that the change went to the attacker only.
    EXPECT_FLOAT_EQ(other->Components.Attributes.AttackPower->ModifierValue - attack, -10.0f);
    EXPECT_FLOAT_EQ(owner->Components.Attributes.AttackPower->ModifierValue, 0.0f);
    Raise(Event::HitTakenFromNobody);
    EXPECT_FLOAT_EQ(other->Components.Attributes.AttackPower->ModifierValue - attack, -10.0f) << "no attacker, nothing";
    skill->Unregister();
    Raise(Event::HitTaken);
    EXPECT_FLOAT_EQ(other->Components.Attributes.AttackPower->ModifierValue - attack, -10.0f) << "unregistered";

    // On hit the owner's own attribute grows with each hit it deals; Setup answers false and it acts all the same.
    const auto onHit = Record(PassiveSkillTrigger::OnHit, PassiveSkillAction::IncreaseEnemyAttribute,
                              {Flat(30, AttributeType::DefensePower), Flat(0)});
    auto own = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{onHit, 1, 0});
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->Setup());
    own->Register();
    const float armour = Armour(owner);
    // A killing hit is used, so the owner gains even when the receiver dies: 30 % of 10 is 3. The
    // Setup answer of false does not stop the skill, as with the root skill earlier.
    Raise(Event::KillDealt);
    EXPECT_FLOAT_EQ(Armour(owner) - armour, 3.0f);
    own->Unregister();

    // A chance of 0.25 (the third parameter) changes the attacker on about one hit in four.
    const auto sometimes = Record(PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::IncreaseEnemyAttribute,
                                  {Flat(-10, AttributeType::AttackPower), Flat(0), Flat(0.25f)});
    auto rare = TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{sometimes, 1, 0});
    ASSERT_NE(rare, nullptr);
    rare->Setup();
    rare->Register();
    const float before = other->Components.Attributes.AttackPower->ModifierValue;
    // Each hit that passes the draw takes 10 % of 10, which is 1, so the total drop equals the
    // number of hits that passed. Of 400 at a chance of 0.25 about 100 are expected, and the
    // limits of 60 and 140 lie more than four standard deviations away.
    for (int i = 0; i < 400; ++i) Raise(Event::HitTaken);
    // Rounded because the drop is a difference of floating-point values, while what is wanted is a
    // whole count.
    const int changed = ::Platform::Mathf::RoundToInt(before - other->Components.Attributes.AttackPower->ModifierValue);
    EXPECT_GT(changed, 60);
    EXPECT_LT(changed, 140);
    rare->Unregister();
}

// A record that cannot be built gives null and one message with the skill's id, so that a designer
// can find the record. The ids are set to distinct values here so that the second message cannot
// be mistaken for the first.
TEST_F(EventPassiveSkillsTest, ARecordTheFactoryCannotBuildIsAnErrorNamingTheSkill) {
    auto* console = Corvane::Util::Logging::DebugConsole::Instance();
    const auto decrease = Record(PassiveSkillTrigger::OnHit, PassiveSkillAction::DecreaseAttribute, {Flat(5), Flat(5)});
    decrease->Id = 4711;
    EXPECT_EQ(TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{decrease, 1, 0}), nullptr);
    // Checked with an assertion that ends the test, because reading the last element of an empty
    // list is undefined.
    ASSERT_FALSE(console->Messages.empty());
    EXPECT_NE(console->Messages.back().find("PASSIVE SKILL 4711"), std::string::npos) << console->Messages.back();

    // A kind whose unit lacks the component it needs.
    TestMeleeUnit* bare = MakeMeleeUnit({.Name = "Bare", .Health = 100.0f, .Damage = 0});
    // The record itself is of a kind the factory knows; only the missing effect component makes it
    // fail. That separates this case from the unsupported action above.
    bare->RemoveEntityComponent(EntityComponentIds::ApplicableEffectComponent);
    const auto hot = Record(PassiveSkillTrigger::OnCastSkill, PassiveSkillAction::ApplyHot, {Flat(5), Flat(5), Flat(5)});
    hot->Id = 4712;
    EXPECT_EQ(TestSupport::BuiltPassiveSkill(*bare, PassiveSkillInstance{hot, 1, 0}), nullptr);
    EXPECT_NE(console->Messages.back().find("PASSIVE SKILL 4712"), std::string::npos) << console->Messages.back();

    // A constant record is no object by design, and no error.
    console->Messages.clear();
    const auto constant = Record(PassiveSkillTrigger::Constant, PassiveSkillAction::IncreaseAttribute, {Flat(5)});
    EXPECT_EQ(TestSupport::BuiltPassiveSkill(*owner, PassiveSkillInstance{constant, 1, 0}), nullptr);
    EXPECT_TRUE(console->Messages.empty());
}

}  // namespace
