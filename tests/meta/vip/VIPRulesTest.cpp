// The VIP rules: level and tier from the points, the calendar-day reward and its wait, the refill
// amounts and the points earned, with the worked numbers the game's designers gave.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "meta/vip/VIPUtil.h"
#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "platform/time/DateTime.h"

namespace {

using Corvane::VIP::VIPUtil;
using Platform::DateTime;
using POCO::VIP::LuckyCharmRefillMode;
using POCO::VIP::VipConfig;

// Builds tiers in the order given, one per level and points pair. Each gets its own empty bundles,
// so a test can tell from the bundle's address which tier it came from.
VipConfig Programme(std::initializer_list<std::pair<int, int>> levelAndPoints) {
    VipConfig config;
    for (const auto& [level, points] : levelAndPoints) {
        auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
        tier->VipLevel = level;
        tier->RequiredEvilPoints = points;
        tier->RecurrentRewards = std::make_shared<POCO::VIP::VipRecurrentRewardBundle>();
        tier->PermanentRewards = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
        // The list is created with the first tier, so an empty argument leaves Tiers unset and not
        // merely empty.
        if (!config.Tiers) config.Tiers.emplace();
        config.Tiers->push_back(tier);
    }
    return config;
}

// Year and month are fixed, so two times fall on the same calendar date exactly when their day
// arguments match.
DateTime At(int day, int hour, int minute, int second, int millisecond = 0) {
    return DateTime(2026, 3, day, hour, minute, second, millisecond);
}

TEST(VIPUtilTest, TheLevelIsReachedAtExactlyItsPoints) {
    const VipConfig tiers = Programme({{1, 0}, {2, 100}, {3, 500}});
    const VipConfig late = Programme({{1, 50}, {2, 100}});
    const struct {
        const VipConfig* config;
        int points;
        int level;
    } rows[] = {{&tiers, 99, 1}, {&tiers, 100, 2}, {&tiers, 499, 2}, {&tiers, 500, 3}, {&tiers, 10000, 3},
                {&late, 49, 0},  {&late, 50, 1},   {&late, -5, 0}};
    // A requirement counts as met on equality: 99 points give level 1 and 100 give level 2. Beyond
    // the last requirement the level stays at 3. In the second programme even level 1 costs 50, so
    // 49 and -5 give level 0, meaning no tier.
    for (const auto& row : rows) {
        EXPECT_EQ(VIPUtil::GetPlayerVipLevel(*row.config, row.points), row.level) << row.points << " points";
    }
    // A default configuration has no tier list at all; that also gives level 0, however many
    // points there are.
    EXPECT_EQ(VIPUtil::GetPlayerVipLevel(VipConfig{}, 1000), 0);
}

TEST(VIPUtilTest, ALevelNoTierHasYieldsNoTierAndNoBundles) {
    const VipConfig late = Programme({{1, 50}, {2, 100}});
    EXPECT_EQ(VIPUtil::GetVipConfigByLevel(late, 7), nullptr);
    // 10 points are below the first requirement of 50, so the level is 0, which no tier carries.
    // The tier lookup and both bundle lookups pass this on as null, so callers have to check.
    EXPECT_EQ(VIPUtil::GetVipTierConfig(late, 10), nullptr);
    EXPECT_EQ(VIPUtil::GetVipRecurrentRewardBundleByVipPoints(late, 10), nullptr);
    EXPECT_EQ(VIPUtil::GetVipPermanentRewardBundleByVipPoints(late, 10), nullptr);
    const auto* second = VIPUtil::GetVipTierConfig(late, 120);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->VipLevel, 2);
    // Addresses are compared: the lookup returns the tier's own bundle and not a copy, so the
    // pointer is good only as long as the configuration keeps that tier.
    EXPECT_EQ(VIPUtil::GetVipRecurrentRewardBundleByVipPoints(late, 120), (*late.Tiers)[1]->RecurrentRewards.get());
    EXPECT_EQ(VIPUtil::GetVipPermanentRewardBundleByVipPoints(late, 120), (*late.Tiers)[1]->PermanentRewards.get());
}

TEST(VIPUtilTest, TheRecurrentRewardBelongsToTheCalendarDay) {
    const struct {
        const char* name;
        DateTime last;
        DateTime now;
        bool due;
        int wait;
    } rows[] = {
        {"one second before midnight, then midnight", At(10, 23, 59, 59), At(11, 0, 0, 0), true, 0},
        {"early and late the same day", At(10, 0, 0, 1), At(10, 23, 59, 59), false, 1},
        {"noon and a half second", At(10, 8, 0, 0), At(10, 12, 0, 0, 500), false, 43200},
        {"a last time later than now, another date", At(12, 9, 0, 0), At(11, 9, 0, 0), true, 0},
        {"never given", DateTime::MinValue, At(11, 9, 0, 0), true, 0},
    };
    // The two functions must agree: a due reward waits 0 seconds. Otherwise the wait runs to the
    // next midnight, rounded up: from 12:00:00.5 there are 43199.5 seconds left, giving 43200. The
    // dates are compared for being different, not for order, so a last time in the future still
    // makes the reward due.
    for (const auto& row : rows) {
        EXPECT_EQ(VIPUtil::ShouldGiveRecurrentReward(row.last, row.now), row.due) << row.name;
        EXPECT_EQ(VIPUtil::GetSecondsTillNextRecurrentReward(row.last, row.now), row.wait) << row.name;
    }
}

TEST(VIPUtilTest, ARecurrentRewardStampsTheTimeAndAddsToTheLifetimeTotals) {
    POCO::PlayerModel player;
    player.HardCurrency = 10;
    player.HardCurrencyLifetime = 100;
    // One below the limit, so adding 30 would overflow.
    player.SoftCurrency = std::numeric_limits<int>::max() - 1;
    player.SoftCurrencyLifetime = 7;
    // The player starts without VipData here, so the call has to create it before it can stamp the
    // time.
    VIPUtil::GiveVipRecurrentReward(player, 5, 30, At(11, 9, 0, 0));
    ASSERT_NE(player.VipData, nullptr);
    EXPECT_EQ(player.VipData->LastTimeRecurrentRewardsGiven, At(11, 9, 0, 0));
    EXPECT_EQ(player.HardCurrency, 15);
    EXPECT_EQ(player.HardCurrencyLifetime, 105);
    EXPECT_EQ(player.SoftCurrency, std::numeric_limits<int>::max()) << "a total saturates rather than wraps";
    // The lifetime total takes the full 30, 7 + 30 = 37, although the balance could hold just 1
    // more.
    EXPECT_EQ(player.SoftCurrencyLifetime, 37);

    POCO::BossModel boss;
    boss.LuckyCharm = 3;
    // Adds to what the boss holds, 3 + 4 = 7, and applies no cap other than the integer limit
    // checked below.
    VIPUtil::UpdateBossLuckyCharm(player, boss, 4);
    EXPECT_EQ(boss.LuckyCharm, 7);
    boss.LuckyCharm = std::numeric_limits<int>::max() - 1;
    VIPUtil::UpdateBossLuckyCharm(player, boss, 4);
    EXPECT_EQ(boss.LuckyCharm, std::numeric_limits<int>::max()) << "a boss's charms saturate rather than wrap";
}

TEST(VIPUtilTest, RefillAmounts) {
    const struct {
        const char* name;
        int got;
        int expected;
    } rows[] = {
        {"ratio 2.5 is ratio 1", VIPUtil::GetLuckyCharmRefillByRatio(0, 10, 2.5f), 10},
        {"current 8, cap 10, ratio 0.5", VIPUtil::GetLuckyCharmRefillByRatio(8, 10, 0.5f), 2},
        {"current 2, cap 10, ratio 0.25 rounds up", VIPUtil::GetLuckyCharmRefillByRatio(2, 10, 0.25f), 3},
        {"Ad, cap 7, multiplier 0.5", VIPUtil::GetLuckyCharmToRefill(LuckyCharmRefillMode::Ad, 6, 7, 0.5f), 4},
        {"Ad never passes the cap", VIPUtil::GetLuckyCharmToRefill(LuckyCharmRefillMode::Ad, 0, 7, 1.5f), 7},
        {"HardCurrency, current 3, cap 7",
         VIPUtil::GetLuckyCharmToRefill(LuckyCharmRefillMode::HardCurrency, 3, 7, 0.5f), 4},
        {"full refill", VIPUtil::GetLuckyCharmToFullRefill(3, 7), 4},
        // The amounts are the bare differences and shares: a boss over its cap, or a negative
        // ratio or multiplier, gives a negative amount (its callers refill only a boss below its cap).
        {"full refill over the cap", VIPUtil::GetLuckyCharmToFullRefill(12, 7), -5},
        {"HardCurrency over the cap", VIPUtil::GetLuckyCharmToRefill(LuckyCharmRefillMode::HardCurrency, 12, 7, 0.5f), -5},
        {"ratio over the cap", VIPUtil::GetLuckyCharmRefillByRatio(12, 10, 0.5f), -2},
        {"negative ratio", VIPUtil::GetLuckyCharmRefillByRatio(2, 10, -0.5f), -5},
        {"Ad with a negative multiplier", VIPUtil::GetLuckyCharmToRefill(LuckyCharmRefillMode::Ad, 0, 7, -1.0f), -7},
    };
    // By ratio, the result is the smaller of the rounded-up share and the room left: at 8 of 10 a
    // half is 5 but only 2 fit, and at 2 of 10 a quarter is 2.5 and gives 3. Ratios above 1 count
    // as 1, negative ones are not raised to 0. The Ad mode ignores the current charms: 7 x 0.5 =
    // 3.5 gives 4 even with 6 held.
    for (const auto& row : rows) EXPECT_EQ(row.got, row.expected) << row.name;
}

TEST(VIPUtilTest, PointsAreRoundedUpInSinglePrecision) {
    VipConfig config;
    // Set on the configuration because the ruby conversion reads its rate there, while the
    // equipment conversion takes the rate as an argument.
    config.HardCurrencyToVipPointsRate = 0.1f;
    const struct {
        const char* name;
        int got;
        int expected;
    } rows[] = {
        {"3 rubies at 0.1", VIPUtil::ConvertHardCurrencyToVipPointWithBonus(3, config), 1},
        {"0 rubies", VIPUtil::ConvertHardCurrencyToVipPointWithBonus(0, config), 0},
        {"25 rubies at 0.1", VIPUtil::ConvertHardCurrencyToVipPointWithBonus(25, config), 3},
        // 0.1f is a little above a tenth: in single precision 10 x 0.1f rounds to exactly 1 (and
        // 30 x 0.1f to 3), where double precision keeps the excess and rounds up to 2 (and 4).
        {"10 rubies at 0.1 in single precision", VIPUtil::ConvertHardCurrencyToVipPointWithBonus(10, config), 1},
        {"30 rubies at 0.1 in single precision", VIPUtil::ConvertHardCurrencyToVipPointWithBonus(30, config), 3},
        {"value 25, 4 donated, 0.1 in single precision", VIPUtil::ConvertDonatedEquipmentToVipPointsWithBonus(25, 4, 0.1f), 10},
        {"no bonus", VIPUtil::GetVipPointsWithBonus(17), 17},
        {"value 25, 3 donated, 0.1", VIPUtil::ConvertDonatedEquipmentToVipPointsWithBonus(25, 3, 0.1f), 8},
        {"a negative product rounds toward zero", VIPUtil::ConvertDonatedEquipmentToVipPointsWithBonus(-25, 3, 0.1f), -7},
        // 100,000 x 100,000 wraps a 32-bit product to a negative number; in 64 bits it earns
        // 10^10 x 0.001 = 10^7 points.
        {"a product past 32 bits", VIPUtil::ConvertDonatedEquipmentToVipPointsWithBonus(100000, 100000, 0.001f), 10000000},
    };
    // Rounding is upward, toward positive infinity: 25 x 3 x 0.1 = 7.5 gives 8, while -7.5 gives
    // -7. Changing the type of an intermediate value can alter results at whole numbers, which is
    // what the single-precision and the 64-bit rows hold in place.
    for (const auto& row : rows) EXPECT_EQ(row.got, row.expected) << row.name;
}

}  // namespace
