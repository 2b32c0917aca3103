/*
 * Carries the settings of one level as plain data: conditions, loot, raid figures, prices and
 * limits, with no behaviour of its own. The WireKeys table ties each member to a number and a
 * name, and LevelInfoFormatter is the formatter built for the type. AddLevelsServerRecordRows adds
 * a row for it and AddLevelsRequestRecordRows does not, so it belongs to the server's records and
 * not to the requests.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/LevelConditionInfo.h"
#include "net/records/loot/LevelLootConfig.h"

namespace POCO {

// The server's record of one level; carried, read by nothing.
struct LevelInfo : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    // A list can be missing as well as empty, and its elements are pointers that can be null; code
    // that walks it needs both checks, as LevelRankingUtil::OwnRow makes for its rows.
    Wire::List<std::shared_ptr<POCO::LevelConditionInfo>> LevelConditions;
    // Null in a default-built record, so test it before reaching for the loot tables behind it.
    std::shared_ptr<POCO::LevelLootConfig> LevelLoot;
    std::int32_t LuckyCharmRate = 0;
    std::int32_t RaidBaseCost = 0;
    std::int32_t RaidIncrementValue = 0;
    std::int32_t NumberOfUnitsOnRaid = 0;
    float ChanceToDropBoosterOnRaid = 0.0f;
    std::int32_t MaxBoosterDrops = 0;
    Wire::List<std::int32_t> Dependencies;
    std::int32_t RaidBossHP = 0;
    Wire::List<std::int32_t> RaidAchivementsByPosition;
    std::int32_t DoubleLootPrice = 0;
    std::int32_t RevivePrice = 0;
    float ChanceToDropShopBooster = 0.0f;
    std::int32_t ShopBoosterToDrop = 0;
    float ChanceToDropShopBoosterOnRaid = 0.0f;
    std::int32_t PowerUpHealthPrice = 0;
    std::int32_t PowerUpAttackPrice = 0;
    std::int32_t PowerUpLootPrice = 0;
    std::int32_t PowerUpXpPrice = 0;
    bool IsEndless = false;
    std::int32_t LevelRequirement = 0;
    std::int32_t PlaythroughIndex = 0;
    std::int32_t TimeInterval = 0;
    std::int32_t LootRank = 0;

    // The table must stay below the fields: its initializer is compiled at this point of the
    // class, so a member declared further down would not be found. Keys run from 0 to 25 without a
    // gap, in member order, which makes 26 the next free one. Add new members at the end rather
    // than renumber: an entry put in at 2 would push LevelLoot to 3 and shift every later key.
    // Nothing inherited from ReturnPackage is named here.
    static constexpr auto WireKeys = Wire::Keys<LevelInfo>(
        Wire::Key<0>(&LevelInfo::Id, "Id"),
        Wire::Key<1>(&LevelInfo::LevelConditions, "LevelConditions"),
        Wire::Key<2>(&LevelInfo::LevelLoot, "LevelLoot"),
        Wire::Key<3>(&LevelInfo::LuckyCharmRate, "LuckyCharmRate"),
        Wire::Key<4>(&LevelInfo::RaidBaseCost, "RaidBaseCost"),
        Wire::Key<5>(&LevelInfo::RaidIncrementValue, "RaidIncrementValue"),
        Wire::Key<6>(&LevelInfo::NumberOfUnitsOnRaid, "NumberOfUnitsOnRaid"),
        Wire::Key<7>(&LevelInfo::ChanceToDropBoosterOnRaid, "ChanceToDropBoosterOnRaid"),
        Wire::Key<8>(&LevelInfo::MaxBoosterDrops, "MaxBoosterDrops"),
        Wire::Key<9>(&LevelInfo::Dependencies, "Dependencies"),
        Wire::Key<10>(&LevelInfo::RaidBossHP, "RaidBossHP"),
        Wire::Key<11>(&LevelInfo::RaidAchivementsByPosition, "RaidAchivementsByPosition"),
        Wire::Key<12>(&LevelInfo::DoubleLootPrice, "DoubleLootPrice"),
        Wire::Key<13>(&LevelInfo::RevivePrice, "RevivePrice"),
        Wire::Key<14>(&LevelInfo::ChanceToDropShopBooster, "ChanceToDropShopBooster"),
        Wire::Key<15>(&LevelInfo::ShopBoosterToDrop, "ShopBoosterToDrop"),
        Wire::Key<16>(&LevelInfo::ChanceToDropShopBoosterOnRaid, "ChanceToDropShopBoosterOnRaid"),
        Wire::Key<17>(&LevelInfo::PowerUpHealthPrice, "PowerUpHealthPrice"),
        Wire::Key<18>(&LevelInfo::PowerUpAttackPrice, "PowerUpAttackPrice"),
        Wire::Key<19>(&LevelInfo::PowerUpLootPrice, "PowerUpLootPrice"),
        Wire::Key<20>(&LevelInfo::PowerUpXpPrice, "PowerUpXpPrice"),
        Wire::Key<21>(&LevelInfo::IsEndless, "IsEndless"),
        Wire::Key<22>(&LevelInfo::LevelRequirement, "LevelRequirement"),
        Wire::Key<23>(&LevelInfo::PlaythroughIndex, "PlaythroughIndex"),
        Wire::Key<24>(&LevelInfo::TimeInterval, "TimeInterval"),
        Wire::Key<25>(&LevelInfo::LootRank, "LootRank"));
};

using LevelInfoFormatter = Wire::Formatter<LevelInfo>;

}  // namespace POCO
