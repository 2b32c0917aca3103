// The open-now price of a timed chest, with the worked prices of the chest rules and the mend of a
// chest whose end has passed (it costs 0, never pays).

#include <gtest/gtest.h>

#include <cstdint>

#include "pvp/config/MultiplayerConfiguration.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/time/DateTime.h"
#include "pvp/team/chests/ChestGUIUtil.h"

namespace {

using Corvane::Multiplayer::ChestGUIUtil;
using Corvane::Multiplayer::TimedChestConfigAsset;
using Corvane::Multiplayer::TimedChestData;
using POCO::Multiplayer::Rarity;

// Returns a fresh configuration by value, so a test can change a field without touching what
// another one gets.
Corvane::Multiplayer::MultiplayerConfiguration TenAnHour() {
    Corvane::Multiplayer::MultiplayerConfiguration config;
    config.OpenChestHardCurrencyCost = 10;
    config.OpenChestMinutesTimeWindow = 60;
    return config;
}

// The price is the time's share of the window, rounded up: 5,400 s are 1.5 hours and cost exactly
// 15, while 61 s come to about 0.17 rubies and cost 1. A day past the end would give -240 without
// the stop at zero.
TEST(ChestGUIUtilOpenChestCost, FallsWithTheTimeLeftRoundedUpAndStopsAtZero) {
    struct Case {
        const char* name;
        std::int64_t seconds;
        int rubies;
    };
    for (const Case& c : {Case{"an hour and a half", 5400, 15}, Case{"61 seconds", 61, 1}, Case{"one second", 1, 1},
                          Case{"the end", 0, 0}, Case{"a minute past the end", -60, 0}, Case{"a day past the end", -86400, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChestGUIUtil::OpenChestCost(TenAnHour(), c.seconds), c.rubies);
    }
}

// The window divides the time, so a configured 0 needs its own answer before the division; that
// answer is a price of 0.
TEST(ChestGUIUtilOpenChestCost, AWindowOfNoMinutesCostsNothing) {
    auto config = TenAnHour();
    config.OpenChestMinutesTimeWindow = 0;
    EXPECT_EQ(ChestGUIUtil::OpenChestCost(config, 5400), 0);
}

// A locked chest has no end date yet, so its price comes from the configured minutes of its
// rarity. Once OpeningStarted is set, EndDate counts instead: 61 seconds left cost 1. No chest, or
// a rarity without an entry, gives 0.
TEST(ChestGUIUtilGetOpenChestCost, ALockedChestCostsItsWholeOpeningAndAnOpeningOneItsTimeLeft) {
    TimedChestConfigAsset chests;
    TimedChestData rare;
    rare.Rarity = Rarity::Rare;
    rare.MinutesToOpen = 90;
    chests.TimedChests.push_back(rare);
    const Platform::DateTime now(2026, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc);

    POCO::Multiplayer::TimedChest chest;
    chest.Rarity = Rarity::Rare;
    EXPECT_EQ(ChestGUIUtil::GetOpenChestCost(&chest, now, TenAnHour(), chests), 15) << "locked: its 90 minutes";

    chest.OpeningStarted = true;
    chest.EndDate = now.AddSeconds(61);
    EXPECT_EQ(ChestGUIUtil::GetOpenChestCost(&chest, now, TenAnHour(), chests), 1);
    chest.EndDate = now.AddSeconds(-3600);
    EXPECT_EQ(ChestGUIUtil::GetOpenChestCost(&chest, now, TenAnHour(), chests), 0) << "past its end";

    EXPECT_EQ(ChestGUIUtil::GetOpenChestCost(nullptr, now, TenAnHour(), chests), 0);
    POCO::Multiplayer::TimedChest epic;
    epic.Rarity = Rarity::Epic;
    EXPECT_EQ(ChestGUIUtil::GetOpenChestCost(&epic, now, TenAnHour(), chests), 0) << "a rarity the configuration lacks";
}

// The count of chests wraps round the length of the sequence: with three entries, 3 lands on entry
// 0 and 7 on entry 1, the value 10, which is Uncommon. A negative count gives no rarity and is not
// wrapped, and an empty sequence is answered before its length is used as a divisor.
TEST(ChestGUIUtilNextChestRarity, TakesTheSequenceRoundAndNoneFromAnEmptyOne) {
    Corvane::Multiplayer::ChestRaritySequenceAsset sequence;
    EXPECT_FALSE(ChestGUIUtil::NextChestRarity(sequence, 0).has_value()) << "no rarity from an empty sequence";
    sequence.Rarity = {1, 10, 30};
    struct Case {
        int count;
        Rarity rarity;
    };
    for (const Case& c : {Case{0, Rarity::Common}, Case{2, Rarity::Epic}, Case{3, Rarity::Common}, Case{7, Rarity::Uncommon}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ChestGUIUtil::NextChestRarity(sequence, c.count), c.rarity);
    }
    EXPECT_FALSE(ChestGUIUtil::NextChestRarity(sequence, -1).has_value());
}

}  // namespace
