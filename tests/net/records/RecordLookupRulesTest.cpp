/*
 * Pins the results of the static lookup helpers over ranking, chest, formation and multiplayer
 * configuration records. Each test builds its records in memory, passes them to a helper and
 * compares the answer, with null entries, empty lists and range edges mixed in. The two builders
 * below make ranking rows and rewards; the other records are built inside their tests. Order
 * matters in the quantity test, because a helper call can leave a kept count in the record that
 * later calls return.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "RecordTestSupport.h"
#include "net/records/levels/LevelRankingUtil.h"
#include "net/records/pvp/ChestUtil.h"
#include "net/records/pvp/FormationBuffUtil.h"
#include "net/records/pvp/LeagueChestConfig.h"
#include "net/records/pvp/MultiplayerConfigUtil.h"

using Platform::DateTime;
using Platform::DateTimeKind;

namespace {

std::shared_ptr<POCO::Ranking::LevelRanking> RankingRow(const char* player, std::int32_t boss, std::int32_t position) {
    auto row = std::make_shared<POCO::Ranking::LevelRanking>();
    row->PlayerId = player;
    row->BossId = boss;
    row->Position = position;
    return row;
}

// The hard currency amount serves as a tag: the tests read it back to tell which entry was chosen,
// even between two entries with the same position.
std::shared_ptr<POCO::Ranking::LevelRankingReward> Reward(std::int32_t position, std::int32_t hard) {
    auto reward = std::make_shared<POCO::Ranking::LevelRankingReward>();
    reward->Position = position;
    reward->Reward = std::make_shared<POCO::RewardInfo>();
    reward->Reward->HardCurrency = hard;
    return reward;
}

}  // namespace

// The player's own row is the one of the asking boss: a player ranked with two bosses must not be
// shown the other boss's position.
TEST(LevelRankingUtil, OwnRowMatchesPlayerAndBoss) {
    using POCO::Ranking::LevelRankingUtil;
    POCO::Ranking::LevelRankingList list;
    list.Ranking.emplace();
    // Index i - 1 holds position i, so the replacements at indexes 2 and 119 keep positions 3 and
    // 120 in step with their places. The null at index 10 lies before the boss 9 row, so a
    // front-to-back search has to step over it to get there.
    for (int i = 1; i <= 150; ++i) {
        list.Ranking->push_back(RankingRow("other", 1, i));
    }
    (*list.Ranking)[2] = RankingRow("me", 4, 3);
    (*list.Ranking)[119] = RankingRow("me", 9, 120);
    (*list.Ranking)[10] = nullptr;
    EXPECT_EQ(LevelRankingUtil::OwnRow(list, "me", 9)->Position, 120);
    EXPECT_EQ(LevelRankingUtil::OwnRow(list, "me", 4)->Position, 3);
    // The player is ranked with bosses 4 and 9 only, so asking for boss 5 gives null, not one of
    // those rows.
    EXPECT_EQ(LevelRankingUtil::OwnRow(list, "me", 5), nullptr);
    EXPECT_EQ(LevelRankingUtil::OwnRow(list, "nobody", 1), nullptr);
    // Here the optional list itself has no value, which must read as "not ranked" and not be
    // dereferenced.
    EXPECT_EQ(LevelRankingUtil::OwnRow(POCO::Ranking::LevelRankingList{}, "me", 4), nullptr);
}

TEST(LevelRankingUtil, RewardOfAPositionFallsBackToTheLastPositionZeroEntry) {
    using POCO::Ranking::LevelRankingUtil;
    // Two entries have position 0, with 5 and 6 as their amounts, and one of them stands before
    // the entry for position 3. A lookup that stopped at the first position 0 entry would give 5
    // for position 3 instead of 20. The null entry must be passed over.
    const std::vector<std::shared_ptr<POCO::Ranking::LevelRankingReward>> rewards{
        Reward(1, 100), Reward(2, 50), Reward(0, 5), Reward(3, 20), nullptr, Reward(0, 6)};
    const struct {
        std::int32_t position;
        std::int32_t hard;
    } cases[] = {{1, 100}, {2, 50}, {3, 20}, {4, 6}, {99, 6}, {0, 5}};
    // Positions 4 and 99 have no entry of their own and get 6, from the last position 0 entry.
    // Asking for position 0 itself is an exact match, so it gets 5, from the first one.
    for (const auto& c : cases) {
        const auto found = LevelRankingUtil::RewardFor(rewards, c.position);
        ASSERT_NE(found, nullptr) << c.position;
        EXPECT_EQ(found->Reward->HardCurrency, c.hard) << c.position;
    }
    // Without a position 0 entry there is nothing to fall back to, so callers must be ready for
    // null.
    EXPECT_EQ(LevelRankingUtil::RewardFor({Reward(1, 100)}, 4), nullptr);
    EXPECT_EQ(LevelRankingUtil::RewardFor({}, 0), nullptr);
}

TEST(ChestUtil, StatesOfATimedChest) {
    using POCO::Multiplayer::ChestState;
    using POCO::Multiplayer::ChestUtil;
    const DateTime now(2024, 2, 1, 12, 0, 0, DateTimeKind::Utc);
    POCO::Multiplayer::TimedChest chest;
    // The end date is five days past, yet the chest stays locked: until opening has started the
    // date has no say.
    chest.EndDate = now.AddDays(-5);
    EXPECT_EQ(ChestUtil::StateOf(chest, now), ChestState::LOCKED);
    chest.OpeningStarted = true;
    // The end instant still belongs to the unlocking period; the chest counts as unlocked one tick
    // later.
    chest.EndDate = now;
    EXPECT_EQ(ChestUtil::StateOf(chest, now), ChestState::UNLOCKING);
    EXPECT_EQ(ChestUtil::StateOf(chest, now.AddTicks(1)), ChestState::UNLOCKED);
    // Part of a second counts as a whole one: 15 seconds and one tick give 16, while exactly 15
    // seconds give 15. A countdown thus reaches 0 only when no time is left.
    chest.EndDate = now.AddTicks(15 * Platform::TimeSpan::TicksPerSecond + 1);
    EXPECT_EQ(ChestUtil::SecondsLeft(chest, now), 16);
    chest.EndDate = now.AddSeconds(15);
    EXPECT_EQ(ChestUtil::SecondsLeft(chest, now), 15);
    // Five seconds past the end the result is held at 0 and does not go to -5.
    EXPECT_EQ(ChestUtil::SecondsLeft(chest, now.AddSeconds(20)), 0);
}

// The count is summed at the first call that sums to 0 or more and kept from then on, also when the
// rows change; a negative sum is not kept; a sum past the 32-bit range fails and keeps nothing.
TEST(ChestUtil, TotalQuantityKeepsItsFirstSumOfZeroOrMore) {
    using POCO::Multiplayer::ChestUtil;
    auto row = [](std::int32_t q) {
        auto r = std::make_shared<POCO::Multiplayer::ConfigByRarity>();
        r->Quantity = q;
        return r;
    };
    POCO::Multiplayer::ChestLootByRarity empty;
    empty.ConfigByRarity.emplace();
    EXPECT_EQ(ChestUtil::TotalQuantity(empty), 0);
    // The row is added after the 0 was kept, so the answer stays 0 although the rows now sum to 4.
    empty.ConfigByRarity->push_back(row(4));
    EXPECT_EQ(ChestUtil::TotalQuantity(empty), 0) << "an empty list's 0 is kept";

    POCO::Multiplayer::ChestLootByRarity loot;
    loot.ConfigByRarity.emplace();
    loot.ConfigByRarity->push_back(row(2));
    loot.ConfigByRarity->push_back(row(1));
    // A null row adds nothing to the sum: 2 + 1 gives 3.
    loot.ConfigByRarity->push_back(nullptr);
    EXPECT_EQ(ChestUtil::TotalQuantity(loot), 3);
    loot.ConfigByRarity->push_back(row(4));
    EXPECT_EQ(ChestUtil::TotalQuantity(loot), 3) << "the rows changed after the first sum";
    // Writing and reading back gives a new record with the same rows but no kept count, so its
    // first call sums 2 + 1 + 4 = 7 while the original still answers 3.
    const auto fresh = RecordTests::Read<POCO::Multiplayer::ChestLootByRarity>(RecordTests::Write(loot));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(ChestUtil::TotalQuantity(*fresh), 7) << "the kept count never travels";

    POCO::Multiplayer::ChestLootByRarity negative;
    negative.ConfigByRarity.emplace();
    negative.ConfigByRarity->push_back(row(-2));
    EXPECT_EQ(ChestUtil::TotalQuantity(negative), -2);
    // Since -2 was not kept, the next call sums again: -2 + 5 = 3.
    negative.ConfigByRarity->push_back(row(5));
    EXPECT_EQ(ChestUtil::TotalQuantity(negative), 3) << "a negative sum is summed again";

    POCO::Multiplayer::ChestLootByRarity huge;
    huge.ConfigByRarity.emplace();
    huge.ConfigByRarity->push_back(row(1));
    // 1 + 2147483647 is one more than a 32-bit integer holds. The small row comes first, so the
    // overflow happens while adding the second.
    huge.ConfigByRarity->push_back(row(std::numeric_limits<std::int32_t>::max()));
    EXPECT_THROW(ChestUtil::TotalQuantity(huge), std::overflow_error);
    // With the large row gone the sum is 1, which shows that the throwing call left no partial
    // count behind.
    huge.ConfigByRarity->pop_back();
    EXPECT_EQ(ChestUtil::TotalQuantity(huge), 1) << "a failed sum keeps nothing";
}

// The first entry is league 2's; a league before it or past the last entry has no chest.
TEST(ChestUtil, ChampionshipChestOfALeague) {
    using POCO::Multiplayer::ChestUtil;
    std::vector<std::shared_ptr<POCO::Multiplayer::ChampionshipChest>> entries;
    // Leagues 2, 3 and 4 land at indexes 0, 1 and 2, each marked with ten times its league, so a
    // lookup that is off by one shows up as a wrong number.
    for (int league = 2; league <= 4; ++league) {
        entries.push_back(std::make_shared<POCO::Multiplayer::ChampionshipChest>());
        entries.back()->PassiveSkill = league * 10;
    }
    EXPECT_EQ(ChestUtil::ChampionshipChestFor(entries, 2)->PassiveSkill, 20);
    EXPECT_EQ(ChestUtil::ChampionshipChestFor(entries, 4)->PassiveSkill, 40);
    // League 1 would give index -1 and league 5 index 3, just outside the three entries. Taking 2
    // from the smallest 32-bit integer would overflow, so the lookup must give null there without
    // depending on that subtraction.
    for (const std::int32_t league : {1, 0, -5, 5, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(ChestUtil::ChampionshipChestFor(entries, league), nullptr) << league;
    }
    EXPECT_EQ(ChestUtil::ChampionshipChestFor({}, 2), nullptr);
}

TEST(FormationBuffUtil, ExtraAmountWithinTheConfiguredRange) {
    using POCO::Multiplayer::MinionStat;
    POCO::Multiplayer::MultiplayerConfig config;
    config.FormationAttackDVRange.Min = 10.0f;
    config.FormationAttackDVRange.Max = 20.0f;
    config.FormationHealthDVRange.Min = 0.0f;
    config.FormationHealthDVRange.Max = 5.0f;
    // The expected amounts follow min + (max - min) * dv / 100, rounded to the nearest integer
    // with halves going to the even one. Attack 25 gives 12.5 and so 12, attack 35 gives 13.5 and
    // so 14; health 70 gives 3.5 and health 90 gives 4.5, both 4. Plain truncation or rounding
    // halves up would fail some of these rows. Speed and defense get 0 whatever the value.
    const struct {
        MinionStat stat;
        std::int32_t dv;
        std::int32_t amount;
    } cases[] = {{MinionStat::ATTACK, 0, 10},  {MinionStat::ATTACK, 100, 20}, {MinionStat::ATTACK, 25, 12},
                 {MinionStat::ATTACK, 35, 14}, {MinionStat::HEALTH, 50, 2},   {MinionStat::HEALTH, 70, 4},
                 {MinionStat::HEALTH, 90, 4},  {MinionStat::SPEED, 100, 0},   {MinionStat::DEFENSE, 50, 0}};
    for (const auto& c : cases) {
        POCO::Multiplayer::FormationBuff buff;
        buff.AttributeId = c.stat;
        buff.AttributeDV = c.dv;
        EXPECT_EQ(POCO::Multiplayer::FormationBuffUtil::ExtraAmount(buff, config), c.amount)
            << static_cast<int>(c.stat) << " " << c.dv;
    }
}

// The divisors of the mode's formulas are checked when the configuration loads.
TEST(MultiplayerConfigUtil, RefusesZeroDivisors) {
    using POCO::Multiplayer::MultiplayerConfigUtil;
    POCO::Multiplayer::MultiplayerConfig config;
    config.WinStreak = 3;
    config.OpenChestMinutesTimeWindow = 10;
    config.MaxSkullsPerLeague = 5;
    // The starting configuration must pass first; otherwise the refusals below could come from
    // some other member.
    EXPECT_FALSE(MultiplayerConfigUtil::Validate(config).has_value());
    const struct {
        std::int32_t POCO::Multiplayer::MultiplayerConfig::*member;
        const char* name;
    } divisors[] = {{&POCO::Multiplayer::MultiplayerConfig::WinStreak, "WinStreak"},
                    {&POCO::Multiplayer::MultiplayerConfig::OpenChestMinutesTimeWindow, "OpenChestMinutesTimeWindow"},
                    {&POCO::Multiplayer::MultiplayerConfig::MaxSkullsPerLeague, "MaxSkullsPerLeague"}};
    for (const auto& d : divisors) {
        for (const std::int32_t bad : {0, -1}) {
            // A fresh copy for each case leaves one bad member at a time, so the name in the error
            // can only be matched by the check for that member.
            auto broken = config;
            broken.*(d.member) = bad;
            const auto error = MultiplayerConfigUtil::Validate(broken);
            ASSERT_TRUE(error.has_value()) << d.name;
            EXPECT_NE(error->find(d.name), std::string::npos) << *error;
        }
    }
}

// The mode's chest contents come with authored defaults; the balance record holds every range by
// value, so a loaded configuration can never lack one.
TEST(MultiplayerConfigRecords, Defaults) {
    const POCO::Multiplayer::LeagueChestConfig chest;
    EXPECT_EQ(chest.MinionsToDrop, 3);
    EXPECT_EQ(chest.MinMinionsFromChestRarity, 1);
    EXPECT_EQ(chest.FormationsToDrop, 1);
    EXPECT_EQ(chest.MinFormationsFromChestRarity, 1);
    // Exact comparison works for these chances because both sides are the same float literal; a
    // double literal such as 0.1 would not compare equal.
    EXPECT_EQ(chest.ItemFromChestRarityChance, 0.1f);
    EXPECT_EQ(chest.LeaguesAbove, 1);
    EXPECT_EQ(chest.LeaguesBelow, 2);
    EXPECT_EQ(chest.ItemFromLeagueAboveChance, 0.01f);
    EXPECT_EQ(chest.ItemFromLeagueBelowChance, 0.65f);
    EXPECT_EQ(chest.BaseChestCoins, 20);
    EXPECT_EQ(chest.ChestCoinsIncrement, 5);
    // Unlike the numbers around it, this member has no authored default and stays null until
    // something fills it, so code that uses it has to allow for null.
    EXPECT_EQ(chest.CoinsConfig, nullptr);
    const POCO::Multiplayer::MultiplayerConfig config;
    EXPECT_EQ(config.WinsToChest, 0);
    EXPECT_EQ(config.AttackDVRange.Max, 0.0f);
    // An absent list is distinct from an empty one: the optional holds no value by default.
    EXPECT_FALSE(config.XpToNextLeague.has_value());
}
