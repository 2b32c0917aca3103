/*
 * Gathers the mode's balance numbers in one record that is filled from configuration and then read
 * by helpers such as FormationBuffUtil. A new record is all zeros, divisors included, so it must
 * be loaded and checked before any formula uses it. The DV ranges and the skip settings are held
 * by value and so are always present, while the league experience list may be absent.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/AttributeDVRange.h"
#include "net/records/pvp/SkipConfig.h"

namespace POCO::Multiplayer {

// The mode's balance, from its configuration asset; MultiplayerConfigUtil::Validate checks
// it when it loads.
struct MultiplayerConfig {
    std::int32_t WinsToChest = 0;
    // Wins per crown: a divisor.
    std::int32_t WinStreak = 0;
    std::int32_t MaxTimedChestCrowns = 0;
    // Held by value, so readers need no null test, unlike the pointer members of the chest
    // records.
    POCO::Multiplayer::SkipConfig Skip;
    std::int32_t MaxTimedChestSlots = 0;
    std::int32_t MaxFormationSlots = 0;
    // The minutes OpenChestHardCurrencyCost buys: a divisor.
    std::int32_t OpenChestMinutesTimeWindow = 0;
    // The price of one time window, not of a whole chest: with a window of 10 and a cost of 2,
    // each 10 minutes cost 2.
    std::int32_t OpenChestHardCurrencyCost = 0;
    std::int32_t UpgradeBaseValue = 0;
    std::int32_t UpgradeMultiplier = 0;
    // Still 0 in a record that has not been loaded, which turns any price multiplied by it into 0.
    float SellMultiplier = 0.0f;
    float SellBuffMultiplier = 0.0f;
    std::int32_t FormationCells = 0;
    std::int32_t GridCells = 0;
    // Read by FormationBuffUtil::ExtraAmount for ATTACK buffs. With Min 0 and Max 50, a DV of 50
    // gives 25.
    POCO::Multiplayer::AttributeDVRange FormationAttackDVRange;
    // The same for HEALTH buffs. ExtraAmount does not require Min to be below Max; reversed ends
    // make the amount fall as the DV rises.
    POCO::Multiplayer::AttributeDVRange FormationHealthDVRange;
    // This range and the next three are kept apart from the formation ranges above, which are the
    // only ones ExtraAmount reads.
    POCO::Multiplayer::AttributeDVRange AttackDVRange;
    POCO::Multiplayer::AttributeDVRange HealthDVRange;
    // Critical comes before speed here, while Minion lists SpeedDV before CriticalDV. The ranges
    // share one type, so swapping them by position would compile without a warning.
    POCO::Multiplayer::AttributeDVRange CriticalDVRange;
    POCO::Multiplayer::AttributeDVRange SpeedDVRange;
    std::int32_t InitialActiveSkills = 0;
    std::int32_t MaxActiveSkills = 0;
    std::int32_t InitialPassiveSkills = 0;
    std::int32_t MaxPassiveSkills = 0;
    std::int32_t WinXpIncrement = 0;
    std::int32_t LostXpDecrement = 0;
    // Starts out absent, not empty, so test that the list exists before taking its size or an
    // entry.
    Wire::List<std::int32_t> XpToNextLeague;
    // Leagues per league rank: a divisor of the league formulas.
    std::int32_t MaxSkullsPerLeague = 0;
    // Counted in seconds, as ChestUtil::SecondsLeft is, whereas OpenChestMinutesTimeWindow counts
    // minutes; convert by 60 before combining them.
    std::int32_t SecondsToReducePerVideo = 0;
    std::int32_t MaxDailyVideos = 0;
    float MergeUpgradeMultiplierPrice = 0.0f;
    float SellUpgradeMultiplier = 0.0f;

    // The numbers run from 0 to 31 in member order. Giving an existing member another number
    // changes which element it stands for, so a new member is best added at the end with 32.
    static constexpr auto WireKeys = Wire::Keys<MultiplayerConfig>(
        Wire::Key<0>(&MultiplayerConfig::WinsToChest, "WinsToChest"),
        Wire::Key<1>(&MultiplayerConfig::WinStreak, "WinStreak"),
        Wire::Key<2>(&MultiplayerConfig::MaxTimedChestCrowns, "MaxTimedChestCrowns"),
        Wire::Key<3>(&MultiplayerConfig::Skip, "Skip"),
        Wire::Key<4>(&MultiplayerConfig::MaxTimedChestSlots, "MaxTimedChestSlots"),
        Wire::Key<5>(&MultiplayerConfig::MaxFormationSlots, "MaxFormationSlots"),
        Wire::Key<6>(&MultiplayerConfig::OpenChestMinutesTimeWindow, "OpenChestMinutesTimeWindow"),
        Wire::Key<7>(&MultiplayerConfig::OpenChestHardCurrencyCost, "OpenChestHardCurrencyCost"),
        Wire::Key<8>(&MultiplayerConfig::UpgradeBaseValue, "UpgradeBaseValue"),
        Wire::Key<9>(&MultiplayerConfig::UpgradeMultiplier, "UpgradeMultiplier"),
        Wire::Key<10>(&MultiplayerConfig::SellMultiplier, "SellMultiplier"),
        Wire::Key<11>(&MultiplayerConfig::SellBuffMultiplier, "SellBuffMultiplier"),
        Wire::Key<12>(&MultiplayerConfig::FormationCells, "FormationCells"),
        Wire::Key<13>(&MultiplayerConfig::GridCells, "GridCells"),
        Wire::Key<14>(&MultiplayerConfig::FormationAttackDVRange, "FormationAttackDVRange"),
        Wire::Key<15>(&MultiplayerConfig::FormationHealthDVRange, "FormationHealthDVRange"),
        Wire::Key<16>(&MultiplayerConfig::AttackDVRange, "AttackDVRange"),
        Wire::Key<17>(&MultiplayerConfig::HealthDVRange, "HealthDVRange"),
        Wire::Key<18>(&MultiplayerConfig::CriticalDVRange, "CriticalDVRange"),
        Wire::Key<19>(&MultiplayerConfig::SpeedDVRange, "SpeedDVRange"),
        Wire::Key<20>(&MultiplayerConfig::InitialActiveSkills, "InitialActiveSkills"),
        Wire::Key<21>(&MultiplayerConfig::MaxActiveSkills, "MaxActiveSkills"),
        Wire::Key<22>(&MultiplayerConfig::InitialPassiveSkills, "InitialPassiveSkills"),
        Wire::Key<23>(&MultiplayerConfig::MaxPassiveSkills, "MaxPassiveSkills"),
        Wire::Key<24>(&MultiplayerConfig::WinXpIncrement, "WinXpIncrement"),
        Wire::Key<25>(&MultiplayerConfig::LostXpDecrement, "LostXpDecrement"),
        Wire::Key<26>(&MultiplayerConfig::XpToNextLeague, "XpToNextLeague"),
        Wire::Key<27>(&MultiplayerConfig::MaxSkullsPerLeague, "MaxSkullsPerLeague"),
        Wire::Key<28>(&MultiplayerConfig::SecondsToReducePerVideo, "SecondsToReducePerVideo"),
        Wire::Key<29>(&MultiplayerConfig::MaxDailyVideos, "MaxDailyVideos"),
        Wire::Key<30>(&MultiplayerConfig::MergeUpgradeMultiplierPrice, "MergeUpgradeMultiplierPrice"),
        Wire::Key<31>(&MultiplayerConfig::SellUpgradeMultiplier, "SellUpgradeMultiplier"));
};

}  // namespace POCO::Multiplayer
