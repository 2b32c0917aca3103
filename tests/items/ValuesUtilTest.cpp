/*
 * These tests check the game's number formulas: experience levels, lucky-charm energy, combat
 * multipliers, bonuses, prices and the texts of attribute values. Many of the formulas take few
 * arguments and read the rest from shared state, namely the configuration assets, the player
 * context and the current time. A test therefore writes that state first, calls the formula, and
 * often changes the state and calls again. Expected values are mostly worked by hand, with the
 * rounding as part of what is pinned.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "core/registry/ScopedSlot.h"
#include "items/formulas/AttributeUtility.h"
#include "items/formulas/ShopCagePrice.h"
#include "items/formulas/ValuesUtil.h"
#include "ItemsWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "units/core/entities/AttributeComponent.h"

namespace ItemsTests {
namespace {

using Attributes::Attribute;

// The base SetUp runs first, so the experience table and the level caps are written onto a
// finished fixture. The caps of one and two million lie far above the experience most tests use;
// tests about the cap put their own list in place.
class ValuesUtilTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(70);
        playerAndBoss->LevelCapByRank = {1000000, 2000000};
    }
};

TEST_F(ValuesUtilTest, ExperienceCurveReadsTheTableRows) {
    struct Case {
        int experience;
        int level;
        int clamped;
    };
    // Level n needs 100 n: level 1 spans [0, 100), level 2 [100, 300), level 3 [300, 600) ...
    const Case cases[] = {{0, 1, 1}, {99, 1, 1}, {100, 2, 2}, {299, 2, 2}, {300, 3, 3}, {183000, 61, 1}, {-1, 0, 0}, {10000000, 0, 0}};
    // The boundaries are inclusive below: 99 is still level 1 and 100 already level 2. Level 61
    // begins at 100 x (1 + ... + 60) = 183000, where the clamped form answers 1. Negative
    // experience, and experience past the end of the table, give 0 in both forms.
    for (const auto& c : cases) {
        EXPECT_EQ(ValuesUtil::GetExperienceLevel(c.experience), c.level) << "experience " << c.experience;
        EXPECT_EQ(ValuesUtil::GetClampedExperienceLevel(c.experience), c.clamped) << "experience " << c.experience;
    }
    EXPECT_EQ(ValuesUtil::CalculateNeededExperience(1), 100);
    EXPECT_EQ(ValuesUtil::CalculateNeededExperience(3), 300);
    // The total is what has been gathered on reaching a level, not what the level itself needs:
    // level 1 starts at 0, and level 3 at 100 + 200 = 300.
    EXPECT_EQ(ValuesUtil::GetTotalExperience(1), 0);
    EXPECT_EQ(ValuesUtil::GetTotalExperience(3), 300);
    int experience = 350;
    // The experience is passed by reference and reduced by each level climbed. From level 1, 350
    // pays 100 and then 200, and the 50 left over is too little for the 300 of level 3.
    EXPECT_EQ(ValuesUtil::GetExperienceLevelRemovingExperience(experience, 1), 3);
    EXPECT_EQ(experience, 50);
}

TEST_F(ValuesUtilTest, LuckyCharmMaximumAndTicks) {
    // Base 15, ratio 0.55, log base 3 (the configuration's defaults), tick base 3, tick ratio 0.4.
    struct Case {
        int level;
        int maxEnergy;
        int perTick;
    };
    // level 2: (log3 2 + 1) x 16.5 = 26.91 -> 27; per tick 27 / (3 x 1.8) = 5.
    // level 3: (1 - log3 2 + 1) x 24.75 = 33.88 -> 34; per tick 34 / (3 x 2.2) = 5.15 -> 5.
    const Case cases[] = {{0, 15, 5}, {1, 15, 4}, {2, 27, 5}, {3, 34, 5}};
    // The tick amount is the maximum divided by 3 x (1 + 0.4 x level), rounded to the nearest.
    // Level 0 gives 15 / 3 = 5 and level 1 gives 15 / 4.2 = 3.57, so 4: the amount can drop from
    // one level to the next while the maximum stays the same.
    for (const auto& c : cases) {
        EXPECT_EQ(ValuesUtil::CalculateMaxEnergy(c.level), c.maxEnergy) << "level " << c.level;
        EXPECT_EQ(ValuesUtil::CalculateEnergyPerTick(c.level), c.perTick) << "level " << c.level;
    }
}

TEST_F(ValuesUtilTest, EnergyTicksAlignOnTheMinutesOfTheHour) {
    // With a tick of 300 seconds the marks fall on 10:05 and 10:10, whatever the time of the last
    // update. At 10:07:20 the next one is 160 seconds away, which is the sum expected below.
    context.Now = Platform::DateTime(2026, 3, 1, 10, 7, 20);
    int remaining = 0;
    int current = 0;
    ValuesUtil::GetInitializedEnergyValues(2, 10, Platform::DateTime(2026, 3, 1, 10, 0, 0), remaining, current);
    EXPECT_EQ(remaining, 300 - 20 - 2 * 60);
    EXPECT_EQ(current, 15);  // one tick of 5 since 10:00
    // Since 08:00 there have been 25 ticks of 5, which would bring the starting 10 to 135; the
    // level 2 maximum of 27 cuts it off.
    ValuesUtil::GetInitializedEnergyValues(2, 10, Platform::DateTime(2026, 3, 1, 8, 0, 0), remaining, current);
    EXPECT_EQ(current, 27);  // never above the maximum
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the lowest level whose lucky-charm maximum
// reaches an energy".
TEST_F(ValuesUtilTest, MinimumLevelForAnEnergyWalksLevelsNotTheExperienceCap) {
    // The lowest level that suffices is returned. Levels 0 and 1 both hold 15, so 15 gives 0,
    // while 27 is first reached at level 2. An energy that no level reaches gives -1, which
    // callers must tell apart from the valid level 0.
    EXPECT_EQ(ValuesUtil::CalculateMinLevelEnergy(15), 0);
    EXPECT_EQ(ValuesUtil::CalculateMinLevelEnergy(27), 2);
    // The cap is one million experience; the walk stops at the cap's level instead of visiting a
    // million levels past the table.
    Platform::LogSink::Clear();
    EXPECT_EQ(ValuesUtil::CalculateMinLevelEnergy(1000000000), -1);
    EXPECT_FALSE(Platform::LogSink::Contains("has no level"));
}

// The amount is the full reward divided by the place, so third place gets 33 and not a quarter.
// The limit is inclusive: place 10 is still paid and place 11 gets nothing.
TEST_F(ValuesUtilTest, GuildRaidRankingRewardHalvesPerPlaceAndStopsAtTheLimit) {
    guild->MaxHardCurrencyToGiveOnGuildRaidReward = 100;
    guild->MaxGuildRankingToReceiveRubies = 10;
    struct Case {
        int ranking;
        int rubies;
    };
    // 100 / 8 = 12.5 rounds to the even 12; a ranking of 0 or below is no place and pays nothing.
    const Case cases[] = {{1, 100}, {2, 50}, {3, 33}, {8, 12}, {10, 10}, {11, 0}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) {
        const auto reward = ValuesUtil::GetGuildRaidRankingReward(c.ranking);
        EXPECT_EQ(reward.HardCurrencyAmmount, c.rubies) << "ranking " << c.ranking;
        EXPECT_EQ(reward.VipPointsAmmount, 0) << "ranking " << c.ranking;
    }
    // Zero desired matches gives a cost of 0. The setting is changed between two otherwise equal
    // calls, so the formula has to read the configuration each time.
    guild->GuildRaidDesiredMatches = 0;
    EXPECT_EQ(ValuesUtil::GetEnergyCostForGuildRaidLevel(2), 0);
    guild->GuildRaidDesiredMatches = 4;
    EXPECT_EQ(ValuesUtil::GetEnergyCostForGuildRaidLevel(2), 6);
}

TEST_F(ValuesUtilTest, CombatFormulas) {
    EXPECT_FLOAT_EQ(ValuesUtil::GetAttackPowerMultiplier(0), 1.0f);
    EXPECT_NEAR(ValuesUtil::GetAttackPowerMultiplier(100), 1.990099f, 1e-5f);
    EXPECT_FLOAT_EQ(ValuesUtil::GetDefensePowerMultiplier(0, 5), 1.0f);
    // Level 0 is treated as level 1 for defence.
    EXPECT_FLOAT_EQ(ValuesUtil::GetDefensePowerMultiplier(10, 0), ValuesUtil::GetDefensePowerMultiplier(10, 1));
    // This line and the next two share one figure: a value of 400 at level 5 is a share of 0.5.
    // Critical strike returns it as it is, move speed adds it to 1, and cooldown reduction takes a
    // third of it away from 1.
    EXPECT_FLOAT_EQ(ValuesUtil::GetCriticalStrikeChance(400, 5), 0.5f);
    EXPECT_FLOAT_EQ(ValuesUtil::GetMoveSpeedMultiplier(400, 5), 1.5f);
    EXPECT_FLOAT_EQ(ValuesUtil::GetCooldownReductionMultiplier(400, 5), 1.0f - 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(ValuesUtil::GetTakeHealPowerMultiplier(0.25f), 1.25f);
    // Level 0 and no attribute: the share is 0, never 0 / 0.
    EXPECT_EQ(ValuesUtil::GetCriticalStrikeChance(0, 0), 0.0f);
    EXPECT_EQ(ValuesUtil::GetQuadDamageChance(0, 0), 0.0f);
    EXPECT_EQ(ValuesUtil::GetCooldownReductionMultiplier(0, 0), 1.0f);
    // The form taking an Attribute answers 0 here, where the plain-number form above answers 1 for
    // the same zeros. The two cannot be exchanged for one another at this point.
    EXPECT_EQ(ValuesUtil::GetCooldownReductionMultiplier(Attribute{AttributeIndex::CooldownReduction, 0, 0}, 0), 0.0f);
    EXPECT_EQ(ValuesUtil::GetVampirismMultiplier(0, 0), 0.0f);
    EXPECT_EQ(ValuesUtil::GetMoveSpeedMultiplier(0, 0), 1.0f);

    // One Clear serves both checks that follow, because each message names the function that was
    // called. An attribute of the wrong kind is logged and answered with 0, not with the neutral
    // 1.
    Platform::LogSink::Clear();
    EXPECT_EQ(ValuesUtil::GetDefensePowerMultiplier(Attribute{AttributeIndex::Health, 10, 10}, 1), 0.0f);
    EXPECT_TRUE(Platform::LogSink::Contains("Called GetDefensePowerMultiplier with wrong attribute! Health"));
    EXPECT_EQ(ValuesUtil::GetQuadDamageChance(Attribute{AttributeIndex::Speed, 10, 10}, 1), 0.0f);
    EXPECT_TRUE(Platform::LogSink::Contains("Called GetQuadDamageChance with wrong attribute!"));
    // The attack-power form checks nothing.
    EXPECT_FLOAT_EQ(ValuesUtil::GetAttackPowerMultiplier(Attribute{AttributeIndex::Health, 100, 100}), ValuesUtil::GetAttackPowerMultiplier(100));

    const std::vector<Attribute> attributes = {{AttributeIndex::Health, 5, 5}, {AttributeIndex::AttackPower, 100, 100}};
    // The matching entry is searched for by its kind, not its position: AttackPower is second in
    // the list. Health is in the list too, but it is not a scaling attribute and leaves the
    // multiplier at 1.
    EXPECT_NEAR(ValuesUtil::GetMultiplierByAttributeIndex(AttributeType::AttackPower, attributes), 1.990099f, 1e-5f);
    EXPECT_EQ(ValuesUtil::GetMultiplierByAttributeIndex(AttributeType::Health, attributes), 1.0f);
}

TEST_F(ValuesUtilTest, ScalingOnAUnitsOwnAttributes) {
    Corvane::Gameplay::Unit::Components::AttributeComponent fighter;
    // Without the attribute nothing scales.
    EXPECT_EQ(ValuesUtil::GetMultiplierByAttributeValue(AttributeType::AttackPower, fighter), 1.0f);
    // The first number is the current value and the second the default. The component only points
    // at this local, so later writes to attack are seen without setting the pointer again, and the
    // local has to live as long as the fighter is used.
    Corvane::Gameplay::Unit::Attribute attack{100, 40};
    fighter.AttackPower = &attack;
    // The current value counts, not the default.
    EXPECT_NEAR(ValuesUtil::GetMultiplierByAttributeValue(AttributeType::AttackPower, fighter), 1.990099f, 1e-5f);
    attack.CurrentValue = 0;
    EXPECT_EQ(ValuesUtil::GetMultiplierByAttributeValue(AttributeType::AttackPower, fighter), 1.0f);
    attack.CurrentValue = 100;
    EXPECT_EQ(ValuesUtil::GetMultiplierByAttributeValue(AttributeType::Health, fighter), 1.0f);

    Corvane::Gameplay::Unit::Attribute health{50, 400};
    fighter.Health = &health;
    struct Case {
        AttributeType type;
        float percentage;
        float value;
    };
    // A share of the default health (400), the percentage held to 0..100.
    const Case cases[] = {{AttributeType::Health, 25, 100},  {AttributeType::Health, 150, 400}, {AttributeType::Health, -10, 0},
                          {AttributeType::Health, NAN, 0},   {AttributeType::AttackPower, 50, 0}, {AttributeType::DefensePower, 50, 0}};
    // The out-of-range rows show the clamp: 150 counts as 100 and -10 as 0. NaN needs care, since
    // it fails every ordered comparison and would slip through a plain clamp; it must end as 0.
    // AttackPower gives 0 even though the fighter has that attribute.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ValuesUtil::GetAttributeValueByPercentage(fighter, c.type, c.percentage), c.value) << c.percentage;
    }
}

TEST_F(ValuesUtilTest, AccelerationIsFourTimesTheVelocityPerScaledSecond) {
    Platform::Engine::Step(0.05f);
    EXPECT_FLOAT_EQ(ValuesUtil::GetAccelerationVelocity(10.0f), 0.05f * 10.0f * 4.0f);
    // The time scale is set before the step, since the step produces the scaled time the formula
    // reads: 0.05 seconds at half speed count as 0.025.
    Platform::Time::timeScale = 0.5f;
    Platform::Engine::Step(0.05f);
    EXPECT_FLOAT_EQ(ValuesUtil::GetAccelerationVelocity(10.0f), 0.025f * 10.0f * 4.0f);
    // The time scale is static and outlives the fixture object, so it is put back for the tests
    // that run afterwards.
    Platform::Time::timeScale = 1.0f;
}

TEST_F(ValuesUtilTest, BonusesAreRoundedUpInSinglePrecision) {
    // One friend selects the first bonus row, whose 0.1 is the soft-currency share; the row for
    // five friends does not apply.
    context.Friends = 1;
    context.Bonuses = {{1, 0.1f, 0.2f}, {5, 1.0f, 1.0f}};
    // 100 x 1.1 is 110.0000024 in double precision, which would round up to 111.
    EXPECT_EQ(ValuesUtil::GetSoftCurrencyWithBonus(100, true), 110);
    context.Event = CurrentTimedEvent{TimedEventKind::SoftCurrency, 1.0f};
    // Shares are added together before multiplying: 1 + 0.1 + 1.0 = 2.1 gives 210, while applying
    // one after the other would give 220. The second argument decides whether the event counts, as
    // the next call shows.
    EXPECT_EQ(ValuesUtil::GetSoftCurrencyWithBonus(100, true), 210);
    EXPECT_EQ(ValuesUtil::GetSoftCurrencyWithBonus(100, false), 110);
    context.Friends = 0;
    context.Event.reset();
    EXPECT_EQ(ValuesUtil::GetSoftCurrencyWithBonus(100, true), 100);

    EXPECT_EQ(ValuesUtil::GetLootWithBonus(3, false), 3.0f);
    context.Event = CurrentTimedEvent{TimedEventKind::DoubleLoot, 1.0f};
    EXPECT_EQ(ValuesUtil::GetLootWithBonus(3, false), 6.0f);

    context.Event = CurrentTimedEvent{TimedEventKind::Xp, 0.5f};
    context.PowerUps = std::vector<SelectedPowerUp>{{LevelPowerUpKind::Xp, 0.25f}, {LevelPowerUpKind::Loot, 9.0f}};
    // For experience the flag governs the power-up instead of the event: 1 + 0.5 + 0.25 gives 175
    // with it, and 150 without. The Loot power-up of 9.0 is skipped because its kind differs.
    EXPECT_EQ(ValuesUtil::GetExperienceWithBonus(100, true), 175);
    EXPECT_EQ(ValuesUtil::GetExperienceWithBonus(100, false), 150);
    // 100 x 1.1 again: 110 in single precision, 111 in double.
    context.Event = CurrentTimedEvent{TimedEventKind::Xp, 0.1f};
    EXPECT_EQ(ValuesUtil::GetExperienceWithBonus(100, false), 110);
}

TEST_F(ValuesUtilTest, DonationsAndPrices) {
    const std::pair<int, int> donations[] = {{0, 0}, {1, 2}, {10, 2}, {11, 4}, {60, 12}};
    // Two donations are granted for each ten levels begun, so level 10 still has 2 and level 11
    // already 4. Level 0 has none.
    for (const auto& [level, quantity] : donations) EXPECT_EQ(ValuesUtil::MaxDonationQuanityForLevel(level), quantity) << level;

    context.Vip[static_cast<int>(VipPercent::PotionPrice)] = -10.0f;
    EXPECT_EQ(ValuesUtil::GetPotionPriceWithVipBonus(95), 86);  // ceil(85.5)
    EXPECT_EQ(ValuesUtil::GetBoosterPriceWithVipBonus(95), 95);
    // A price raised by 10 %: 100 x 1.1 is 110 in single precision, 110.0000000000001 (so 111) in double.
    context.Vip[static_cast<int>(VipPercent::BoostersPrice)] = 10.0f;
    EXPECT_EQ(ValuesUtil::GetBoosterPriceWithVipBonus(100), 110);
    playerAndBoss->InventorySlotBasePrice = 50;
    playerAndBoss->InventorySlotIncrementPerUpgrade = 25;
    // The price is the base plus one increment per upgrade: 50 + 3 x 25 = 125.
    EXPECT_EQ(ValuesUtil::GetInvetoryUnlockPrice(3), 125);
    EXPECT_EQ(ValuesUtil::GetCagePriceWithLeagueBonus(100, 0.5f, 3), 200);
    // In single precision 10 x 0.1 is 1 and the price 200; in double precision it would be 200.0000015, so 201.
    EXPECT_EQ(ValuesUtil::GetCagePriceWithLeagueBonus(100, 0.1f, 11), 200);
    // Below the first league the same formula runs on: league 0 with base 100 and growth 0.5 is
    // ceil((-1 x 0.5 + 1) x 100) = 50; lower leagues reach nothing, never a negative price, and the
    // bottom of the integer range does not overflow.
    const struct {
        int league;
        int price;
    } below[] = {{1, 100}, {0, 50}, {-1, 0}, {-3, 0}, {std::numeric_limits<int>::min(), 0}};
    // At league -1 the factor is exactly 0, and at -3 it would be -1, so the floor at zero matters
    // from there down. For the smallest integer, subtracting 1 in int arithmetic would already
    // overflow.
    for (const auto& c : below) {
        EXPECT_EQ(ValuesUtil::GetCagePriceWithLeagueBonus(100, 0.5f, c.league), c.price) << "league " << c.league;
    }
}

TEST_F(ValuesUtilTest, CagePriceByIdAtThePlayersLeague) {
    // Before the cage catalogue has loaded no cage is known.
    EXPECT_EQ(ValuesUtil::GetCagePriceWithLeagueBonus(7), 0);
    // Id 7 is entered twice with very different numbers, so a look-up that let the later cage win
    // would show up at once.
    Corvane::Util::Alias::Set<Slots::ShopCagePrices>(
        std::make_shared<Slots::ShopCagePrices::Slot>(Slots::ShopCagePrices::Slot{{7, 100, 0.5f}, {9, 45, 0.1f}, {7, 999, 9.0f}}));
    struct Case {
        int id;
        int league;
        int price;
    };
    // ceil(((league - 1) x growth + 1) x base), the first cage of an id counting, league 0 too.
    const Case cases[] = {{7, 1, 100}, {7, 3, 200}, {9, 1, 45}, {9, 4, 59}, {7, 0, 50}, {8, 3, 0}, {0, 1, 0}};
    // Cage 9 at league 4 costs (3 x 0.1 + 1) x 45 = 58.5, rounded up to 59. An id that is not in
    // the catalogue costs 0, the same answer as before loading.
    for (const auto& c : cases) {
        context.League = c.league;
        EXPECT_EQ(ValuesUtil::GetCagePriceWithLeagueBonus(c.id), c.price) << "cage " << c.id << " league " << c.league;
    }
    // Without a player, the first league.
    {
        Corvane::Util::ScopedSlot noPlayer(IItemsPlayerContext::Current, nullptr);
        EXPECT_EQ(ValuesUtil::GetCagePriceWithLeagueBonus(7), 100);
    }
}

TEST_F(ValuesUtilTest, ExperiencePowerUpComparesAccumulatedExperienceWithTheCap) {
    playerAndBoss->LevelCapByRank = {300};
    BossInformation boss;
    boss.UnitType.Controller = UnitController::Player;
    // The amount is split into a level and the rest inside it, so a comparison with the cap has to
    // add the earlier levels back: 300 + 50.
    boss.InitializeExperiences(350);  // level 3 with 50 inside it: 350 accumulated
    context.Boss = &boss;
    // The in-level 50 is below the cap of 300, but the boss has already gathered more than it.
    EXPECT_FALSE(ValuesUtil::XpPowerUpUsable(true, false));
    playerAndBoss->LevelCapByRank = {1000};
    EXPECT_TRUE(ValuesUtil::XpPowerUpUsable(true, false));
    // The power-up is usable only with the first flag true and the second false, even when the cap
    // leaves room.
    EXPECT_FALSE(ValuesUtil::XpPowerUpUsable(true, true));
    EXPECT_FALSE(ValuesUtil::XpPowerUpUsable(false, false));
}

TEST_F(ValuesUtilTest, ExperienceRewardFoundDepthFirstThroughNestedConditions) {
    // Only the grandchild of the second condition rewards experience.
    PowerUpLevelCondition grandchild{25, {}};
    PowerUpLevelCondition child{0, {PowerUpLevelCondition{0, {}}, grandchild}};
    PowerUpLevelCondition root{0, {child}};
    // The search passes a sibling without a reward before it reaches the 25, so it must neither
    // stop at the first child nor look only one level down.
    EXPECT_TRUE(ValuesUtil::ValidateIfLevelConditionHasXP(root));
    EXPECT_FALSE(ValuesUtil::ValidateIfLevelConditionHasXP(PowerUpLevelCondition{0, {PowerUpLevelCondition{0, {}}}}));
    // Only an amount above zero counts as a reward; a negative one does not.
    EXPECT_FALSE(ValuesUtil::ValidateIfLevelConditionHasXP(PowerUpLevelCondition{-5, {}}));
}

// Each kind of power-up can clear just its own flag; the other stays true. An experience power-up
// needs a rewarding condition, room below the cap and no running experience boost. A loot power-up
// needs something to drop and no running loot boost. Health and attack power-ups clear neither,
// even while both boosts run.
TEST_F(ValuesUtilTest, LevelPowerUpChecks) {
    playerAndBoss->LevelCapByRank = {1000};
    BossInformation boss;
    boss.UnitType.Controller = UnitController::Player;
    boss.InitializeExperiences(350);
    context.Boss = &boss;
    // The clock stands between the two dates below, so a boost ending at later is still running
    // and one ending at earlier is over.
    context.Now = Platform::DateTime(2026, 3, 1, 10, 0, 0);
    const Platform::DateTime later(2026, 3, 1, 11, 0, 0);
    const Platform::DateTime earlier(2026, 3, 1, 9, 0, 0);
    const PowerUpLevelCondition xpGrandchild{0, {PowerUpLevelCondition{0, {PowerUpLevelCondition{10, {}}}}}};

    struct Case {
        const char* name;
        LevelPowerUpKind powerUp;
        std::vector<PowerUpLevelCondition> conditions;
        int boosterChances;
        std::optional<PowerUpLootTable> table;
        Platform::DateTime xpBoostEnd;
        Platform::DateTime lootBoostEnd;
        bool hasXp;
        bool hasLoot;
    };
    const Case cases[] = {
        {"xp: rewarded deep, no boost", LevelPowerUpKind::Xp, {PowerUpLevelCondition{}, xpGrandchild}, 0, {}, earlier, earlier, true, true},
        {"xp: no condition rewards experience", LevelPowerUpKind::Xp, {PowerUpLevelCondition{}}, 0, {}, earlier, earlier, false, true},
        {"xp: experience boost still running", LevelPowerUpKind::Xp, {xpGrandchild}, 0, {}, later, earlier, false, true},
        {"loot: nothing to drop", LevelPowerUpKind::Loot, {}, 0, PowerUpLootTable{0, 0, 0}, earlier, earlier, true, false},
        {"loot: no table, no boosters", LevelPowerUpKind::Loot, {}, 0, std::nullopt, earlier, earlier, true, false},
        {"loot: boosters only", LevelPowerUpKind::Loot, {}, 2, std::nullopt, earlier, earlier, true, true},
        {"loot: fragments only", LevelPowerUpKind::Loot, {}, 0, PowerUpLootTable{0, 0, 1}, earlier, earlier, true, true},
        {"loot: loot boost running", LevelPowerUpKind::Loot, {}, 0, PowerUpLootTable{3, 0, 0}, earlier, later, true, false},
        {"health: both stay", LevelPowerUpKind::Health, {}, 0, std::nullopt, later, later, true, true},
        {"attack: both stay", LevelPowerUpKind::AttackPower, {}, 0, std::nullopt, later, later, true, true},
    };
    for (const Case& c : cases) {
        context.Level = PowerUpLevel{c.conditions, c.boosterChances, c.table};
        boss.LastXpBoostDate = c.xpBoostEnd;
        boss.LastLootBoostDate = c.lootBoostEnd;
        // Both flags start false, so every true in the table has to be written by the call and
        // cannot be a leftover.
        bool hasXp = false;
        bool hasLoot = false;
        ValuesUtil::ValidateIfLevelHasPowerUp(c.powerUp, hasXp, hasLoot);
        EXPECT_EQ(hasXp, c.hasXp) << c.name;
        EXPECT_EQ(hasLoot, c.hasLoot) << c.name;
    }
    // The cap is compared with accumulated experience: 350 gathered against a cap of 300.
    playerAndBoss->LevelCapByRank = {300};
    context.Level = PowerUpLevel{{xpGrandchild}, 0, {}};
    boss.LastXpBoostDate = earlier;
    // Here the experience flag starts true, the opposite of the loop above, so that the expected
    // false has to be written as well.
    bool hasXp = true;
    bool hasLoot = false;
    ValuesUtil::ValidateIfLevelHasPowerUp(LevelPowerUpKind::Xp, hasXp, hasLoot);
    EXPECT_FALSE(hasXp);
    EXPECT_TRUE(hasLoot);
}

TEST_F(ValuesUtilTest, AttributeValueTexts) {
    // Display scaling depends on the attribute: 2.5 defence is shown as 25, while -3 health below
    // stays -3. Gains and losses get different colour tags, and zero is plain text with neither
    // colour nor sign.
    EXPECT_EQ(AttributeUtility::GetValueAdditive(AttributeIndex::DefensePower, 2.5f, false, true, Signal::None), "[c0e300]+25[-]");
    EXPECT_EQ(AttributeUtility::GetValueAdditive(AttributeIndex::AttackPower, 0.0f, false, true, Signal::None), "0");
    EXPECT_EQ(AttributeUtility::GetValueAdditive(AttributeIndex::ExperienceBoost, 0.15f, false, false, Signal::None), "[c0e300]15%[-]");
    EXPECT_EQ(AttributeUtility::GetValueAdditive(AttributeIndex::Health, -3.0f, false, true, Signal::None), "[ce0000]-3[-]");
    // The text is stored before the calls that fetch it. It is returned for an attribute the
    // requested form does not handle: None in the additive form and LifeSteal in the
    // multiplicative one.
    texts->Data["CharacterStatsInvalid"] = "Invalid";
    EXPECT_EQ(AttributeUtility::GetValueAdditive(AttributeIndex::None, 1.0f, false, true, Signal::None), "Invalid");
    EXPECT_EQ(AttributeUtility::GetValueMultiplicative(AttributeIndex::LifeSteal, 1.0f, false, Signal::None), "Invalid");
    unit->AttributeValues.SetItem(AttributeIndex::Health, 2.0f);
    // The configured value per point multiplies the amount, 2 x 3 = 6. With 10 and 2 as the last
    // arguments a further factor of 30 applies, giving 180; with zeros that factor is 1, not 0.
    EXPECT_EQ(AttributeUtility::GetTrueValue(AttributeIndex::Health, 3.0f, 0, 0), 6.0f);
    EXPECT_EQ(AttributeUtility::GetTrueValue(AttributeIndex::Health, 3.0f, 10, 2), 2.0f * 30.0f * 3.0f);
}

}  // namespace
}  // namespace ItemsTests
