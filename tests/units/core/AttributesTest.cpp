/*
 * Checks how unit attributes are scaled, mapped, copied, shown, regenerated and tracked over time.
 * The first tests call the attribute utilities on plain values and records; the later ones build a
 * melee unit and change it through the same utilities, reading the results from its components.
 * Current value, default value and modifier are kept apart throughout, with default plus modifier
 * as the maximum. Some expectations depend on shared state, namely the per-level configuration,
 * the installed difficulty source and the engine's clock, so the tests install or advance these
 * before they act.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/Time.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "core/registry/Alias.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/rules/ILevelDifficultySource.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;

TEST(AttributeScalingTest, DifficultyFormulasGiveTheWorkedNumbers) {
    // The first row in steps: 20 / 0.796 is about 25.13, plus 30 is 55.13, cut to 55, times 0.7 is
    // 38.5. Rounding only at the end would give about 38.59, which the tolerance of 0.001 rejects,
    // so the cut has to come before the factor.
    struct Case {
        const char* name;
        float actual;
        float expected;
    } cases[] = {
        {"HeroicGetNewAttack(2, 10, 1) = 0.7 x trunc(30 + 20 / 0.796)", AttributeUtil::HeroicGetNewAttack(2, 10, 1), 38.5f},
        {"HeroicGetNewHealth(4, 100, 3, 0.25) = 3 x 0.7 x 286 x 0.25", AttributeUtil::HeroicGetNewHealth(4, 100, 3, 0.25f), 150.15f},
        {"GuildRaidGetBaseSkillAttack(40, 100) = 0.55 x 183", AttributeUtil::GuildRaidGetBaseSkillAttack(40, 100), 100.65f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-3f) << c.name;

    // Each growth rate selects three numbers together. Normal and Fast share the modifier 10 and
    // differ in the other two, so each of the three is compared on its own.
    struct Growth {
        UnitStatsGrowthRate rate;
        float incremental, divisor, modifier;
    } rows[] = {{UnitStatsGrowthRate::Slow, 0.35f, 0.5f, 5}, {UnitStatsGrowthRate::Normal, 0.55f, 0.6f, 10}, {UnitStatsGrowthRate::Fast, 0.7f, 0.7f, 10}};
    for (const auto& r : rows) {
        const auto g = AttributeUtil::GetNewAttributeModifier(r.rate);
        EXPECT_FLOAT_EQ(g.IncrementalRate, r.incremental);
        EXPECT_FLOAT_EQ(g.DivisorMultiplier, r.divisor);
        EXPECT_FLOAT_EQ(g.Modifier, r.modifier);
    }
}

// The catalogue's indices and the unit's types of the same name: the type is ten times the index, and
// the catalogue's own attributes (absorption regeneration 9, experience boost 12, heal power taken 15)
// have no type.
TEST(AttributeCatalogueTest, TypesAndIndicesOfTheSameNameMapBothWaysAndTheOthersToNone) {
    using Corvane::Units::Attributes::AttributeIndex;
    // The gaps at 9, 12 and 15 are the indices without a type. For the others the mapping is
    // checked in both directions, for example index 3 to type 30 and back.
    const int shared[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 16};
    for (const int index : shared) {
        SCOPED_TRACE(index);
        const auto type = static_cast<AttributeType>(10 * index);
        EXPECT_EQ(AttributeUtil::GetAttributeIndexFromAttributeType(type), static_cast<AttributeIndex>(index));
        EXPECT_EQ(AttributeUtil::GetAttributeTypeFromAttributeIndex(static_cast<AttributeIndex>(index)), type);
    }
    // Index 0 is the catalogue's own None, so it belongs with the three unmatched ones: all four
    // give the type None rather than ten times their number.
    for (const int index : {0, 9, 12, 15}) {
        EXPECT_EQ(AttributeUtil::GetAttributeTypeFromAttributeIndex(static_cast<AttributeIndex>(index)), AttributeType::None) << index;
    }
    EXPECT_EQ(AttributeUtil::GetAttributeIndexFromAttributeType(AttributeType::None), AttributeIndex::None);
}

TEST(AttributeCatalogueTest, ACatalogueRecordGivesItsTwoValuesAndLeavesTheModifier) {
    const Corvane::Units::Attributes::Attribute record{Corvane::Units::Attributes::AttributeIndex::Health, 80.0f, 120.0f};
    // The live values start out different from the record's 80 and 120, so each overwrite shows.
    // The modifier of 30 survives because a record carries none; an attribute made fresh from the
    // same record starts with modifier 0 instead.
    Attribute live;
    live.CurrentValue = 1.0f;
    live.DefaultValue = 2.0f;
    live.ModifierValue = 30.0f;
    AttributeUtil::CopyAttributeValue(live, record);
    EXPECT_FLOAT_EQ(live.CurrentValue, 80.0f);
    EXPECT_FLOAT_EQ(live.DefaultValue, 120.0f);
    EXPECT_FLOAT_EQ(live.ModifierValue, 30.0f);
    const Attribute made = AttributeUtil::GetAttributeFromOldAttribute(record);
    EXPECT_FLOAT_EQ(made.CurrentValue, 80.0f);
    EXPECT_FLOAT_EQ(made.DefaultValue, 120.0f);
    EXPECT_FLOAT_EQ(made.ModifierValue, 0.0f);
}

// Each index lands on its owner's record; the catalogue's own are skipped, and a later entry of an
// index overwrites an earlier one.
TEST(AttributeCatalogueTest, ABossRecordsListLandsOnEachLiveRecordInListOrder) {
    using Corvane::Units::Attributes::AttributeIndex;
    // The three components stand alone without a unit, since SetAllBossAttributes takes each of
    // them directly.
    Components::CombatantComponent combatant;
    Components::AliveEntityComponent alive;
    Components::MovementComponent movement;
    std::vector<Corvane::Units::Attributes::Attribute> list;
    // Each index gets its own pair of numbers, so a value that lands on the wrong attribute can be
    // traced to its source: index 5 gives 105 and 205, which belong on the speed.
    for (int index = 1; index <= 16; ++index) {
        list.push_back({static_cast<AttributeIndex>(index), 100.0f + index, 200.0f + index});
    }
    // A second entry for attack power, after the 101 and 201 from the loop. The list is applied in
    // order, so 7 and 8 are what remain.
    list.push_back({AttributeIndex::AttackPower, 7.0f, 8.0f});
    AttributeUtil::SetAllBossAttributes(combatant, alive, movement, list);
    // The cases hold references to the live attributes, not copies, and are compared after the
    // list has been applied.
    struct Case {
        const char* name;
        const Attribute& live;
        float current;
    } cases[] = {
        {"AttackPower, overwritten by the later entry", combatant.AttackPower, 7.0f},
        {"DefensePower", combatant.Defense, 102.0f},
        {"Health", alive.Health, 103.0f},
        {"LifeSteal", combatant.LifeSteal, 104.0f},
        {"Speed", movement.Speed, 105.0f},
        {"CriticalChance", combatant.CriticalChance, 106.0f},
        {"CriticalDamageMultiplier", combatant.CriticalDamageMultiplier, 107.0f},
        {"LifeRegen", alive.LifeRegen, 108.0f},
        {"DamageReflection", combatant.DamageReflection, 110.0f},
        {"BlockChance", combatant.BlockChance, 111.0f},
        {"CooldownReduction", combatant.CooldownReduction, 113.0f},
        {"QuadDamageChance", combatant.QuadDamageChange, 114.0f},
        {"AttackSpeed", combatant.AttackSpeed, 116.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.live.CurrentValue, c.current) << c.name;
        // In the loop's entries the default is 100 above the current value, such as 103 and 203
        // for health. The later attack power entry, 7 and 8, is the exception and is recognised by
        // its 7.
        EXPECT_FLOAT_EQ(c.live.DefaultValue, c.current == 7.0f ? 8.0f : c.current + 100.0f) << c.name;
    }
}

TEST(AttributeCatalogueTest, ThePerLevelValueIsTheConfiguredOneOrOne) {
    using Corvane::Units::Attributes::AttributeIndex;
    auto values = std::make_shared<Corvane::Units::Attributes::AttributeValueByAttributeIndexDictionary>();
    values->Add(AttributeIndex::AttackPower, 2.5f);
    // The configuration sits in a slot shared beyond this test, so what it held is kept and put
    // back at the end. The checks in between are of the kind that carries on after a failure, so
    // the restoring line is still reached.
    const auto previous = Corvane::Util::Alias::Get<AttributeUtil::AttributePerLevelValuesSlot>();
    Corvane::Util::Alias::Set<AttributeUtil::AttributePerLevelValuesSlot>(values);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributePerLevelValue(AttributeType::AttackPower), 2.5f);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributePerLevelValue(AttributeType::None), 1.0f) << "a type without index";
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributePerLevelValue(AttributeType::Health), 1.0f) << "an index the configuration lacks";
    // With an empty slot the same type that gave 2.5 falls back to 1, a factor that leaves a
    // product as it is.
    Corvane::Util::Alias::Set<AttributeUtil::AttributePerLevelValuesSlot>(nullptr);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributePerLevelValue(AttributeType::AttackPower), 1.0f) << "no configuration";
    Corvane::Util::Alias::Set<AttributeUtil::AttributePerLevelValuesSlot>(previous);
}

// The attribute texts of the skill tree: defence shown ten times over with one decimal, health with
// none, regeneration per second, the rest with one decimal, each rounded half away from zero from the
// float's shortest text as the fixed format "f0"/"f1" does (a plain printf would show 120.5 as 120).
TEST(AttributeTextTest, EachTypeShowsItsValueInItsFormat) {
    // The case 0.45 shows why the shortest text matters: the float nearest to it lies slightly
    // below 0.45 and would round to 0.4, while its text rounds to 0.5. With -1.25 the half goes
    // away from zero to -1.3, not up to -1.2.
    struct Case {
        float value;
        AttributeType type;
        const char* expected;
    } cases[] = {
        {2.5f, AttributeType::DefensePower, "25.0"},
        {120.6f, AttributeType::Health, "121"},
        {120.5f, AttributeType::Health, "121"},
        {1.25f, AttributeType::LifeRegen, "1.3/sec"},
        {2.0f, AttributeType::LifeRegen, "2.0/sec"},
        {0.45f, AttributeType::AttackPower, "0.5"},
        {-1.25f, AttributeType::AttackPower, "-1.3"},
    };
    // The unit of time is passed in as text and appears in the regeneration cases alone, after a
    // slash; the other types ignore it.
    for (const auto& c : cases) EXPECT_EQ(AttributeUtil::GetFormatedValue(c.value, c.type, "sec"), c.expected) << c.value;
}

// Stands in for a level's difficulty for as long as the object lives. It puts itself into the
// Current slot when it is built, so a unit has to be created after it, and inside the same scope,
// to be set up by its rules.
class LevelSource final : public ILevelDifficultySource {
public:
    // Members are initialised in the order they are declared, so both values are in place before
    // the last member makes this object visible through the slot.
    LevelSource(LevelDifficulty d, int s) : difficulty(d), spawner(s) {}
    LevelDifficulty CurrentDifficulty() const override { return difficulty; }
    int SpawnerLevel() const override { return spawner; }
    LevelDifficulty difficulty;
    int spawner;
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<ILevelDifficultySource*> installed{Current, static_cast<ILevelDifficultySource*>(this)};
};

class AttributesTest : public TestSupport::UnitLevelFixture {};

TEST_F(AttributesTest, HealthRulesAndModifiers) {
    auto* unit = MakeMeleeUnit({.Health = 100});
    auto& attributes = unit->Components.Attributes;
    int events = 0;
    // Registered by address, so this very object has to stay alive while it is registered and be
    // unregistered by the same address before the test returns.
    auto counter = [&events](Components::AliveEntityComponent*) { ++events; };
    unit->Components.Alive.OnHealthChange.Register(&counter);

    // 100 + 50 would be 150, and the maximum is 100. Delta shows what was asked for, not what was
    // gained, so a listener cannot take it for the actual change.
    AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, 50.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 100.0f) << "healing stops at the maximum";
    EXPECT_FLOAT_EQ(unit->Components.Alive.Delta, 50.0f) << "Delta keeps the full request";

    AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::Health, 50.0f);
    // A modifier moves the maximum and takes the current value along in proportion. At 50 of 100,
    // adding 100 gives a maximum of 200 and a current value of 100; taking it off again returns
    // both to where they were, so a buff that ends neither heals nor hurts.
    AttributeUtil::AddAttributeModifierValue(attributes, AttributeType::Health, 100.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 100.0f);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributeMaxValue(attributes, AttributeType::Health), 200.0f);
    AttributeUtil::AddAttributeModifierValue(attributes, AttributeType::Health, -100.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 50.0f);
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributeMaxValue(attributes, AttributeType::Health), 100.0f);

    AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, -500.0f);
    EXPECT_LT(unit->Components.Alive.Health.CurrentValue, 0.0f) << "a unit that can die goes below 0";
    // Without the flag the lower limit is 1, and it holds for the result rather than the step:
    // health is at -450 before this hit, so the unit comes back up to 1.
    unit->RemoveFlag(EntityContraint::CanDie);
    AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, -500.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 1.0f) << "one that cannot stops at 1";
    // One event for each of the six calls on health above: three additions to the current value,
    // one set and two modifier changes. The first counts too, although health was already full and
    // stayed at 100.
    EXPECT_EQ(events, 6);

    // An attribute with default and modifier 0 takes the whole addition (ratio 1).
    unit->Components.Combatant.LifeSteal = {};
    AttributeUtil::AddAttributeModifierValue(attributes, AttributeType::LifeSteal, 7.0f);
    EXPECT_FLOAT_EQ(unit->Components.Combatant.LifeSteal.CurrentValue, 7.0f);
    // The None type stands for no attribute and reads as 0.
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributeCurrentValue(attributes, AttributeType::None), 0.0f);
    unit->Components.Alive.OnHealthChange.Unregister(&counter);
}

TEST_F(AttributesTest, DegenerationNeverKillsAndRegenerationHeals) {
    auto* unit = MakeMeleeUnit({.Health = 100});
    auto& attributes = unit->Components.Attributes;
    unit->Components.Alive.Health.CurrentValue = 3.0f;
    // Negative regeneration drains health. One second at -5 would take 3 down to -2, but the step
    // stops at 1, and a second step leaves it there.
    unit->Components.Alive.LifeRegen = {-5.0f, -5.0f};
    AttributeUtil::UpdateLifeRegen(attributes, 1.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 1.0f);
    AttributeUtil::UpdateLifeRegen(attributes, 1.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 1.0f);
    unit->Components.Alive.LifeRegen = {4.0f, 4.0f};
    // Regeneration is a rate per second, so 4 over half a second adds 2 and brings health from 1
    // to 3.
    AttributeUtil::UpdateLifeRegen(attributes, 0.5f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 3.0f);
}

TEST_F(AttributesTest, RegenerationAtFullHealthTellsNoChange) {
    auto* unit = MakeMeleeUnit({.Health = 100});
    auto& attributes = unit->Components.Attributes;
    auto& alive = unit->Components.Alive;
    int events = 0;
    auto counter = [&events](Components::AliveEntityComponent*) { ++events; };
    alive.OnHealthChange.Register(&counter);
    // At 20 per second, each half-second step in this test asks for 10.
    alive.LifeRegen = {20.0f, 20.0f};

    AttributeUtil::UpdateLifeRegen(attributes, 0.5f);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 100.0f);
    EXPECT_EQ(events, 0) << "nothing to regain: no health set, nobody told";

    // Health is written directly here and further down, which raises no event. The counter
    // therefore rises only through the regeneration steps: this one asks for 10, gains 5 up to the
    // maximum, and keeps 10 in Delta.
    alive.Health.CurrentValue = 95.0f;
    AttributeUtil::UpdateLifeRegen(attributes, 0.5f);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 100.0f) << "the step is capped at the maximum";
    EXPECT_FLOAT_EQ(alive.Delta, 10.0f);
    EXPECT_EQ(events, 1);

    // Above a lowered maximum the step still brings health down to it, and tells it.
    alive.Health.CurrentValue = 120.0f;
    AttributeUtil::UpdateLifeRegen(attributes, 0.5f);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 100.0f);
    EXPECT_EQ(events, 2);

    // The same with the status the per-frame routine holds; a dead unit regains nothing.
    alive.Health.CurrentValue = 50.0f;
    // The overload that takes a status is given no time step, so a frame of half a second is run
    // first to set the engine's delta time. 50 then becomes 60.
    Step(1, 0.5f);
    AttributeUtil::UpdateLifeRegen(attributes, unit->Components.Status);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 60.0f);
    // The status alone decides here: health is still 60 and below the maximum, yet the step is
    // skipped and the event count stays at 3.
    unit->Components.Status.Status = EntityStatus::Dead;
    AttributeUtil::UpdateLifeRegen(attributes, unit->Components.Status);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 60.0f);
    EXPECT_EQ(events, 3);
    alive.OnHealthChange.Unregister(&counter);
}

// A unit's frame reads its status (whether it is dead) only when this says the step would change its
// health, so it must say so for every step that does.
TEST_F(AttributesTest, RegenerationActsExactlyWhenTheStepWouldChangeTheHealth) {
    // A rate that is no number makes each ordered comparison false, so it has to end up on the
    // side where nothing happens; otherwise the health itself would stop being a number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The maximum is default plus modifier, so 80 + 20 with a current value of 100 is full and has
    // nothing to gain. A unit above its maximum does act, because the step pulls 120 down to 100.
    // At -5 per second, half a second takes 100 to 97.5.
    struct Case {
        const char* name;
        Attribute health;
        float regen;
        bool acts;
        float after;  // half a second's step
    } cases[] = {
        {"full health, gaining", {100.0f, 100.0f}, 20.0f, false, 100.0f},
        {"full with a modifier's room, gaining", {100.0f, 80.0f, 20.0f}, 20.0f, false, 100.0f},
        {"below the maximum, gaining", {60.0f, 100.0f}, 20.0f, true, 70.0f},
        {"above a lowered maximum, gaining", {120.0f, 100.0f}, 20.0f, true, 100.0f},
        {"full health, losing", {100.0f, 100.0f}, -5.0f, true, 97.5f},
        {"no regeneration", {60.0f, 100.0f}, 0.0f, false, 60.0f},
        {"a regeneration that is no number", {60.0f, 100.0f}, nan, false, 60.0f},
    };
    // Sets the engine's delta time to half a second, which both the question and the step below
    // use; with different times the two could disagree.
    Step(1, 0.5f);
    for (const auto& c : cases) {
        auto* unit = MakeMeleeUnit({.Health = 100});
        auto& alive = unit->Components.Alive;
        alive.Health = c.health;
        alive.LifeRegen = {c.regen, c.regen};
        // Asked before the update, since the update changes the health the answer depends on. The
        // update then runs whatever the answer was, and in the cases answered with no the health
        // has to come out unchanged.
        EXPECT_EQ(AttributeUtil::RegenerationActs(unit->Components.Attributes, Platform::Time::deltaTime()), c.acts) << c.name;
        AttributeUtil::UpdateLifeRegen(unit->Components.Attributes, unit->Components.Status);
        EXPECT_FLOAT_EQ(alive.Health.CurrentValue, c.after) << c.name << ": the step itself";
    }
}

TEST_F(AttributesTest, DeltaChangeCollectsWithinFiveSecondWindows) {
    auto* unit = MakeMeleeUnit({.Health = 100});
    auto& attributes = unit->Components.Attributes;
    auto& health = unit->Components.Alive.Health;
    // The first update fixes the value that later changes are measured from, so it has to run
    // before health is written.
    AttributeUtil::UpdateAttributes(attributes);  // opens a window at time 0
    // Written directly, each write tells the unit's walk (as a write through AttributeUtil does).
    health.CurrentValue = 90.0f;
    AttributeUtil::MarkVitalsChanged(attributes);
    // 60 frames make one second, so the drops of 10 and 20 are seen one and two seconds in and add
    // up to -30.
    Step(60);
    AttributeUtil::UpdateAttributes(attributes);
    health.CurrentValue = 70.0f;
    AttributeUtil::MarkVitalsChanged(unit->Components.Alive);
    Step(60);
    AttributeUtil::UpdateAttributes(attributes);
    EXPECT_FLOAT_EQ(health.DeltaChange, -30.0f) << "both drops fall in one window";
    // Five more seconds bring the clock to about seven, past the end of the first window. Health
    // has not moved since, so the sum goes back to 0.
    Step(60 * 5);
    AttributeUtil::UpdateAttributes(attributes);
    EXPECT_FLOAT_EQ(health.DeltaChange, 0.0f) << "a new window starts from 0";
}

// A unit whose records were not written skips their walk: its combat records, and its health and
// regeneration while the regeneration rests. The windows must read exactly as the plain walk of every
// record every frame leaves them, through writes of every kind, quiet stretches longer than a window,
// a clean falling while quiet, a regeneration that acts for a while, and values that do not compare.
TEST_F(AttributesTest, SkippedChangeWindowsReadAsThePlainWalkOfEveryRecord) {
    auto* unit = MakeMeleeUnit({.Health = 100, .AttackPower = 10, .Defense = 4});
    auto& attributes = unit->Components.Attributes;
    // These are the attributes reached through a type. The combatant's Range has none in this
    // list, so it is followed separately in one extra slot at the end.
    constexpr AttributeType types[] = {AttributeType::AttackPower,      AttributeType::DefensePower, AttributeType::Health,
                                       AttributeType::LifeSteal,        AttributeType::Speed,        AttributeType::CriticalChance,
                                       AttributeType::CriticalDamageMultiplier, AttributeType::LifeRegen, AttributeType::DamageReflection,
                                       AttributeType::BlockChance,      AttributeType::CooldownReduction, AttributeType::QuadDamageChance,
                                       AttributeType::AttackSpeed};
    constexpr std::size_t count = std::size(types);
    // The reference: copies of the live records, walked one by one every frame.
    Attribute plain[count + 1];
    // Turns a position into the live record: below count it is looked up by type, and at count it
    // is Range. The loops therefore run up to and including count.
    auto live = [&](std::size_t i) -> Attribute& {
        return i < count ? *AttributeUtil::GetAttribute(attributes, types[i]) : unit->Components.Combatant.Range;
    };
    for (std::size_t i = 0; i <= count; ++i) plain[i] = live(i);
    // Compares bit patterns instead of values. A float that is no number is not equal even to
    // itself, so a plain comparison would fail on records that agree, and it would also treat 0
    // and -0 as the same.
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Write {
        int frame;
        const char* what;
        std::function<void()> write;
    };
    // Has to stay sorted by frame, since a single cursor walks through it once. Entries of the
    // same frame run in the order they are listed.
    const Write writes[] = {
        {3, "attack power set", [&] { AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::AttackPower, 6.0f); }},
        {3, "defense added to", [&] { AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::DefensePower, -1.5f); }},
        {40, "health lost", [&] { AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, -30.0f); }},
        {41, "a buff's modifier", [&] { AttributeUtil::AddAttributeModifierValue(attributes, AttributeType::AttackPower, 4.0f); }},
        {200, "the buff ends", [&] { AttributeUtil::AddAttributeModifierValue(attributes, AttributeType::AttackPower, -4.0f); }},
        {230, "default raised", [&] { AttributeUtil::AddAttributeDefaultValue(attributes, AttributeType::CriticalChance, 5.0f); }},
        {301, "both set", [&] { AttributeUtil::SetAttributeCurrentAndDefaultValue(attributes, AttributeType::BlockChance, 0.25f); }},
        {302, "proportional", [&] { AttributeUtil::SetAttributeCurrentAndDefaultValueProportionally(attributes, AttributeType::AttackSpeed, 2.0f); }},
        {303, "percent added", [&] { AttributeUtil::CalculatePercentOfAttribute(attributes, AttributeType::AttackPower, 50.0f, true); }},
        {700, "unbounded", [&] { AttributeUtil::SetAttributeCurrentAndDefaultValue(attributes, AttributeType::LifeSteal, inf); }},
        {701, "no number", [&] { AttributeUtil::SetAttributeCurrentAndDefaultValue(attributes, AttributeType::DamageReflection, nan); }},
        {702, "range written directly", [&] {
             // A direct write leaves no trace by itself, so the combat records are marked as
             // changed; without the mark their walk could be skipped and the window would miss the
             // new range.
             unit->Components.Combatant.Range.CurrentValue = 9.0f;
             AttributeUtil::MarkCombatChanged(attributes);
         }},
        {1100, "speed", [&] { AttributeUtil::AddAttributeModifierValue(attributes, AttributeType::Speed, 1.0f); }},
        {1150, "health written directly", [&] {
             // Health belongs to the vitals, which have a mark of their own, separate from the one
             // for the combat records used for the range above.
             unit->Components.Alive.Health.CurrentValue = 55.0f;
             AttributeUtil::MarkVitalsChanged(unit->Components.Alive);
         }},
        {1160, "regeneration given", [&] { AttributeUtil::SetAttributeCurrentAndDefaultValue(attributes, AttributeType::LifeRegen, 2.0f); }},
        // Walked every frame while it acts (the health below its maximum), though nothing is written.
        {1170, "health healed", [&] { AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, 1.0f); }},
        {1400, "health full", [&] { AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::Health, 1000.0f); }},
    };
    std::size_t next = 0;
    // 1,500 frames of 1/60 s: several five-second windows, most of them without a write.
    for (int frame = 0; frame < 1500; ++frame) {
        // Makes the writes due in this frame before either side is walked. After each one the
        // reference records take over the live ones, so both walks start from the same written
        // values.
        for (; next < std::size(writes) && writes[next].frame == frame; ++next) {
            writes[next].write();
            for (std::size_t i = 0; i <= count; ++i) AttributeUtil::Copy(plain[i], live(i));
        }
        // The unit's update may skip records, while the reference walks each of its own. Both run
        // before the clock moves on, so they see the same time.
        AttributeUtil::UpdateAttributes(attributes);
        for (auto& a : plain) AttributeUtil::UpdateDeltaChange(a);
        for (std::size_t i = 0; i <= count; ++i) {
            const Attribute& a = live(i);
            const char* name = i < count ? "type" : "range";
            const int type = i < count ? static_cast<int>(types[i]) : -1;
            // Stops at the first difference, as the frames after it would mostly repeat it. The
            // clean time and the last known value are compared as well, because a wrong one there
            // may not show in the sum until a later window.
            ASSERT_EQ(bits(a.DeltaChange), bits(plain[i].DeltaChange)) << name << " " << type << " at frame " << frame << " delta " << a.DeltaChange
                                                                      << " against " << plain[i].DeltaChange;
            ASSERT_EQ(bits(a.NextCleanTime), bits(plain[i].NextCleanTime)) << name << " " << type << " at frame " << frame;
            ASSERT_EQ(bits(a.LastKnowValue), bits(plain[i].LastKnowValue)) << name << " " << type << " at frame " << frame;
        }
        Step();
    }
    // An entry out of order or beyond the last frame would hold up the cursor and silently drop
    // itself and those after it. This catches that case.
    EXPECT_EQ(next, std::size(writes)) << "every write was made";
}

TEST_F(AttributesTest, LevelScalingStartsFromTheSavedValuesSoItNeverCompounds) {
    auto* unit = MakeMeleeUnit({.Level = 3, .Health = 100, .AttackPower = 10});
    auto& attributes = unit->Components.Attributes;
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.DefaultValue, 300.0f) << "set-up scales to the unit's level";
    // The unit is at level 3 with 300 health when it is scaled to 2. Starting from the configured
    // 100 each time means the result depends on the level asked for, not on the levels before it.
    AttributeUtil::ScaleLevel(attributes, 2);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.DefaultValue, 200.0f) << "2 x the configured 100, not 2 x 300";
    EXPECT_FLOAT_EQ(unit->Components.Combatant.AttackPower.CurrentValue, 20.0f);

    unit->Components.Alive.Health.CurrentValue = 100.0f;  // half of 200
    // 100 of 200 is one half, and half of the new maximum of 300 is 150. UpdateLevel is thus the
    // call for a unit that may already be hurt.
    AttributeUtil::UpdateLevel(attributes, 3);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.DefaultValue, 300.0f);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.CurrentValue, 150.0f) << "the proportion is kept";

    // Overwrites current and default value together, so the 100 that follows cannot come from the
    // live record. It is the configured value without the level's factor of 3.
    AttributeUtil::SetAttributeCurrentAndDefaultValue(attributes, AttributeType::Health, 5.0f);
    AttributeUtil::ResetAttributesToOriginal(attributes);
    EXPECT_FLOAT_EQ(unit->Components.Alive.Health.DefaultValue, 100.0f) << "the saved configured values come back";
}

TEST_F(AttributesTest, HeroicAndBerserkSetUpByRank) {
    {
        // Each block has its own source, gone at the block's end, so the next block begins without
        // the previous difficulty. The source comes before the unit because the unit's set-up
        // reads it.
        LevelSource heroic(LevelDifficulty::Heroic, 0);
        auto* unit = MakeMeleeUnit({.Health = 100, .AttackPower = 10, .Defense = 5});
        EXPECT_EQ(unit->Components.Unit.Level, 1) << "a spawner level of 0 counts as 1";
        // Default rank, tier undefined: t = 2, h = 0.35, f = 0.
        // 0.7 x trunc(200 / 1.596 + 30) x 0.35 = 0.7 x 155 x 0.35.
        EXPECT_NEAR(unit->Components.Alive.Health.DefaultValue, 37.975f, 1e-3f);
        // The same 38.5 as in the worked formula at the top, 0.7 x 55. The configured attack power
        // of 10 has no part in it.
        EXPECT_NEAR(unit->Components.Combatant.AttackPower.DefaultValue, 38.5f, 1e-3f);
        EXPECT_FLOAT_EQ(unit->Components.Combatant.Defense.DefaultValue, 0.0f) << "default ranks lose their defence";
    }
    {
        // A pooled unit is reset to its saved values on its way back to the pool; on a Heroic level
        // it comes back as strong as it left: 3 x 38.5 attack, 3 x 0.7 x 155 x 0.35 health.
        LevelSource heroic(LevelDifficulty::Heroic, 3);
        auto* unit = MakeMeleeUnit({.Health = 100, .AttackPower = 10});
        // Leaves the unit nearly dead, so that the reset has to restore the current health as well
        // as the default.
        AttributeUtil::SetAttributeCurrentValue(unit->Components.Attributes, AttributeType::Health, 1.0f);
        // On this difficulty the reset does not stop at the saved 100 and 10: the Heroic values
        // for level 3 are worked out again, three times the level 1 results of 38.5 and 37.975.
        AttributeUtil::ResetAttributesToOriginal(unit->Components.Attributes);
        EXPECT_NEAR(unit->Components.Combatant.AttackPower.DefaultValue, 115.5f, 1e-3f);
        EXPECT_NEAR(unit->Components.Alive.Health.DefaultValue, 113.925f, 1e-3f);
        EXPECT_NEAR(unit->Components.Alive.Health.CurrentValue, 113.925f, 1e-3f);
        EXPECT_EQ(unit->Components.Unit.Level, 3);
    }
    {
        // Here the difficulty shows on the unit itself: it is 1.35 times the size and its animator
        // runs at double speed, while the level comes from the spawner as before.
        LevelSource berserk(LevelDifficulty::Berserk, 2);
        auto* unit = MakeMeleeUnit({.Health = 100});
        EXPECT_FLOAT_EQ(unit->GetTransform()->LocalScale().x, 1.35f);
        EXPECT_FLOAT_EQ(unit->Components.Animation.Animator->Speed(), 2.0f);
        EXPECT_EQ(unit->Components.Unit.Level, 2);
    }
}

}  // namespace
