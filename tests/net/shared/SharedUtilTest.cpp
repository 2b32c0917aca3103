/*
 * Checks the game's shared progression and price formulas against literal expected numbers: league
 * ranks and level caps, experience, upgrade costs, sell values, skip prices and raid weeks. Small
 * local structs stand in for the records and configuration, and the formulas read them by member
 * name. Most tests walk a table of inputs and print the failing row. The expectations build on one
 * another: experience thresholds decide level gains, upgrade costs feed sell values, and both
 * depend on the exact rounding, so changing a default in Config moves results in several tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "net/shared/SharedChestUtil.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedLeagueUtil.h"
#include "net/shared/SharedMathUtil.h"
#include "net/shared/SharedQuickPlayUtil.h"
#include "net/shared/SharedShopUtil.h"
#include "net/shared/SharedUpgradBoxUtil.h"

using namespace SharedUtil::Multiplayer;
using Platform::DateTime;
using Platform::DateTimeKind;

namespace {

// The members the formulas read, shaped as the records and the configuration are.
struct Config {
    int MaxSkullsPerLeague = 5;
    // At zero experience the expected costs follow (UpgradeBaseValue + UpgradeMultiplier x league)
    // x level: (100 + 50 x 1) x 2 = 300 for league 1, level 2.
    int UpgradeBaseValue = 100;
    int UpgradeMultiplier = 50;
    // This and the two other sell factors are exact in binary, so a product such as 151 x 0.5 is a
    // true half and really exercises the tie rule.
    float SellMultiplier = 0.5f;
    float SellBuffMultiplier = 1.5f;
    float MergeUpgradeMultiplierPrice = 1.0f;
    float SellUpgradeMultiplier = 0.25f;
};
struct Box {
    int League = 1;
};
// The tests fill this by position, so reordering the members would silently change what the int
// values mean.
struct Minion {
    int League = 1;
    int Level = 1;
    int Experience = 0;
    std::vector<int> Buffs;
    // Empty optional and filled list are both passed to the sell formula, which must accept a
    // minion that has no list at all.
    std::optional<std::vector<Box>> UpgradesActive;
};
struct Formation {
    int League = 1;
    std::vector<int> Buffs;
};
struct Skip {
    int BasePrice = 5;
    int PriceIncrement = 2;
};

// Equal to Config's MaxSkullsPerLeague, so the overloads taking a number and those taking a Config
// can be held to the same results.
constexpr int MaxLeagueSkulls = 5;

TEST(SharedLeagueUtilTest, RanksSkullsAndLevelCaps) {
    struct Case {
        int League, Rank, Skulls, MaxLevel;
    };
    // Skulls run from 1 to 5 and then start over in the next rank, and the cap is 5 x skulls + 1.
    // League 6 is therefore rank 2 with 1 skull, and its cap falls back from 26 to 6.
    const Case cases[] = {{1, 1, 1, 6}, {2, 1, 2, 11}, {5, 1, 5, 26}, {6, 2, 1, 6}, {11, 3, 1, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(SharedLeagueUtil::GetRankByLeague(c.League, MaxLeagueSkulls), c.Rank) << c.League;
        EXPECT_EQ(SharedLeagueUtil::GetSkullsByLeague(c.League, MaxLeagueSkulls), c.Skulls) << c.League;
        EXPECT_EQ(SharedLeagueUtil::GetMaxLevelByLeague(c.League, MaxLeagueSkulls), c.MaxLevel) << c.League;
    }
    EXPECT_EQ(SharedLeagueUtil::GetMaxLevelBySkulls(3, MaxLeagueSkulls), 16);
    // The arguments are first term, last term and count: (4 + 8) x 3 / 2 = 18. The next call takes
    // first term, step and position: 4 + 2 x 2 = 8.
    EXPECT_EQ(SharedMathUtil::ArithmeticProgressionSum(4, 8, 3), 18);
    EXPECT_EQ(SharedMathUtil::ArithmeticProgressionNthTerm(4, 2, 3), 8);
}

TEST(SharedInventoryUtilTest, TheFibonacciTableWrapsPastTheIntegerRange) {
    const auto& f = SharedInventoryUtil::fibonacci();
    ASSERT_EQ(f.size(), 60u);
    EXPECT_EQ(f[7], 13);
    EXPECT_EQ(f[46], 1836311903);
    // The true value 2971215073 exceeds the int range, so the table holds it less 2^32, which is
    // -1323752223.
    EXPECT_EQ(f[47], static_cast<int>(2971215073LL - 4294967296LL));
}

TEST(SharedInventoryUtilTest, ExperienceNeededAndWorth) {
    struct NextXp {
        int League, Level, Xp;
    };
    // From league 41 on the need passes the int range and saturates instead of being undefined;
    // past the table's own wrap (league 46) it saturates low.
    const NextXp next[] = {{1, 1, 10},         {1, 2, 15},         {1, 3, 20},          {1, 4, 25},
                           {6, 1, 130},        {6, 2, 195},        {6, 3, 260},         {40, 1, 1655801410},
                           {40, 2, 2147483647}, {41, 1, 2147483647}, {46, 1, -2147483647 - 1}};
    // The expected need is 10 x fibonacci[league + 1], plus half of that for each level above the
    // first. League 6 uses entry 7, which is 13: 130, then 195, then 260.
    for (const auto& c : next) {
        EXPECT_EQ(SharedInventoryUtil::GetNextLevelXp(c.League, c.Level, MaxLeagueSkulls), c.Xp)
            << c.League << "/" << c.Level;
    }

    struct Worth {
        int League, Level, Xp, Value;
    };
    // Stored experience changes nothing at level 1, where 0 and 99 both give 5, while at level 0
    // the stored 9 is the whole worth.
    const Worth worth[] = {{1, 1, 0, 5}, {1, 1, 99, 5}, {1, 2, 7, 18}, {6, 3, 0, 265}, {1, 0, 9, 9}};
    for (const auto& c : worth) {
        EXPECT_EQ(SharedInventoryUtil::GetUpgradeValueXP(c.League, c.Level, c.Xp, MaxLeagueSkulls), c.Value)
            << c.League << "/" << c.Level << "/" << c.Xp;
    }
    const Minion food{6, 3, 0, {}, std::nullopt};
    EXPECT_EQ(SharedInventoryUtil::GetUpgradeValueXP(food, Config{}), 265);
}

TEST(SharedInventoryUtilTest, GainingExperienceLevelsUpToTheLeagueCap) {
    Minion minion;
    // Levels 1 to 5 need 10 + 15 + 20 + 25 + 30 = 100, so this lands exactly on the league 1 cap
    // of 6 with nothing left over.
    SharedInventoryUtil::GainXp(minion, 100, Config{});
    EXPECT_EQ(minion.Level, 6);
    EXPECT_EQ(minion.Experience, 0);

    // At the cap, further experience is kept on the minion instead of being spent or dropped.
    SharedInventoryUtil::GainXp(minion, 100, Config{});
    EXPECT_EQ(minion.Level, 6);
    EXPECT_EQ(minion.Experience, 100);

    Minion partial;
    // 10 and 15 are spent on two levels, and the remaining 5 is short of the 20 that level 3
    // needs.
    SharedInventoryUtil::GainXp(partial, 30, Config{});
    EXPECT_EQ(partial.Level, 3);
    EXPECT_EQ(partial.Experience, 5);
}

TEST(SharedInventoryUtilTest, PricesAndSellValuesRoundAsTheServerDoes) {
    const Config config;
    struct Cost {
        int League, Level, Xp, Price;
    };
    const Cost costs[] = {{1, 1, 0, 150}, {1, 2, 0, 300}, {2, 1, 0, 200}, {1, 1, 1, 153}};
    for (const auto& c : costs) {
        EXPECT_EQ(SharedInventoryUtil::GetUpgradeCost(c.League, c.Level, c.Xp, config), c.Price)
            << c.League << "/" << c.Level << "/" << c.Xp;
    }
    const int boxCosts[] = {153, 303, 454};
    for (int upgrades = 0; upgrades < 3; ++upgrades) {
        EXPECT_EQ(SharedInventoryUtil::GetUpgradeBoxUseCost(Box{1}, config, upgrades), boxCosts[upgrades]);
    }

    // 150, 151 and 153 sell for 75, 76 and 76: 75.5 and 76.5 both go to the even 76.
    const std::pair<int, int> sells[] = {{150, 75}, {151, 76}, {153, 76}};
    for (const auto& [cost, value] : sells) {
        EXPECT_EQ(SharedInventoryUtil::RoundedProduct(cost, 0.5f), value) << cost;
    }
    const Minion plain{1, 1, 0, {}, std::nullopt};
    const Minion buffed{1, 1, 1, {7}, std::nullopt};
    const Minion upgraded{1, 1, 0, {}, std::vector<Box>(3)};
    EXPECT_EQ(SharedInventoryUtil::GetMinionSellValue(plain, config), 75);
    // The cost with 1 experience is 153, and its half is rounded to 76 before the buff applies.
    // Carrying 76.5 through would give 114.75 and a different price.
    EXPECT_EQ(SharedInventoryUtil::GetMinionSellValue(buffed, config), 114);       // 76 x 1.5
    // The three boxes add 150 x 0.25 x 3 = 112.5, rounded once and apart from the base 75.
    // Rounding each 37.5 would add 114, and rounding the sum 187.5 would give 188.
    EXPECT_EQ(SharedInventoryUtil::GetMinionSellValue(upgraded, config), 75 + 112);  // 112.5 to the even 112
    EXPECT_EQ(SharedInventoryUtil::GetFormationSellValue(Formation{1, {}}, config), 150);
    EXPECT_EQ(SharedInventoryUtil::GetFormationSellValue(Formation{1, {1}}, config), 225);
    EXPECT_EQ(SharedInventoryUtil::GetUpgradeBoxSellValue(Box{1}, config), 76);
}

TEST(SharedInventoryUtilTest, RoundEvenTakesHalvesToTheEvenNeighbour) {
    // The last row is the largest double below 0.5. Adding 0.5 to it yields exactly 1.0 in double
    // arithmetic, so 1 is expected here, and a library nearest-even rounding, which returns 0,
    // would fail this row.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                                            {2.4999, 2}, {-2.6, -3}, {0.49999999999999994, 1}};
    for (const auto& [x, rounded] : cases) {
        EXPECT_EQ(SharedInventoryUtil::RoundEven(x), rounded) << x;
    }
}

TEST(SharedEconomyTest, SkipPricesRubiesChestsAndRaidWeeks) {
    // From league 2 on, each league adds PriceIncrement x league to the price before it: 5, then 5
    // + 4 = 9, 9 + 6 = 15 and 15 + 8 = 23. Leagues below 1 pay the base price.
    const std::pair<int, int> skips[] = {{1, 5}, {2, 9}, {3, 15}, {4, 23}, {0, 5}, {-3, 5}};
    for (const auto& [league, price] : skips) {
        EXPECT_EQ(SharedQuickPlayUtil::GetSkipPrice(league, Skip{}), price) << league;
    }
    // A negative amount has no real power: it costs nothing rather than an undefined conversion.
    const std::pair<int, int> rubies[] = {{0, 1}, {1, 1}, {10, 1}, {100, 2}, {1000, 3}, {10000, 4}, {-1, 0}, {-1000, 0}};
    // Zero stones still cost one ruby; only negative amounts come out at 0.
    for (const auto& [stones, price] : rubies) {
        EXPECT_EQ(SharedShopUtil::SoulStonesToRubies(stones), price) << stones;
    }
    EXPECT_EQ(SharedChestUtil::GetNextRarity(4, std::vector<int>{1, 10, 20}), 10);

    struct Week {
        DateTime Now;
        int Groups, Index;
    };
    // The index advances every Wednesday at 16:00 UTC, counted from 2019-01-09, and wraps at the
    // group count: three weeks later, with 3 groups, it is 0 again. The row one second before the
    // hour fixes the boundary, and the date before the first start gives -1, which is not a usable
    // index.
    const Week weeks[] = {
        {DateTime(2019, 1, 3, 0, 0, 0, DateTimeKind::Utc), 2, -1},
        {DateTime(2019, 1, 9, 16, 0, 0, DateTimeKind::Utc), 3, 0},
        {DateTime(2019, 1, 16, 15, 59, 59, DateTimeKind::Utc), 3, 0},
        {DateTime(2019, 1, 16, 16, 0, 0, DateTimeKind::Utc), 3, 1},
        {DateTime(2019, 1, 30, 16, 0, 0, DateTimeKind::Utc), 3, 0},
    };
    for (const auto& w : weeks) {
        EXPECT_EQ(SharedUpgradBoxUtil::GetGuildRaidUpgradeBoxIndex(w.Groups, w.Now), w.Index) << w.Now.Ticks();
    }
}

}  // namespace
