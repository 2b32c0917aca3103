/*
 * Describes an achievement as data: what it counts, the values required, the conditions on a boss
 * or an item, the texts to show and the rewards. Type selects the kind of count from
 * AchievementType. The record holds the definition only and has no member for a player's progress.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/UnitClassNew.h"
#include "net/records/config/UnitRace.h"
#include "net/records/inventory/EquipmentTier.h"
#include "net/records/quests_stats/AchievementType.h"

namespace POCO {

// One achievement's definition.
struct Achievement : Misc::ReturnPackage {
    // A list, so an achievement can name several predecessors or, when empty, none.
    Wire::List<std::int32_t> PreviousAchievements;
    std::int32_t Id = 0;
    // Empty braces give 0, which is SoftCurrency, so an unfilled record cannot be told from a real
    // SoftCurrency achievement by Type alone.
    Misc::AchievementType Type{};
    std::int32_t Level = 0;
    Wire::Text Title;
    Wire::Text Description;
    Wire::Text SpritePath;
    Wire::List<std::int32_t> ValueRequired;
    UnitClassNew BossClass{};
    UnitRace BossRace{};
    EquipmentTier EquipTier{};
    bool UniqueBoss = false;
    // The rewards are separate members, so one achievement can grant several at once; their
    // defaults are 0.
    std::int32_t SoftCurrencyReward = 0;
    std::int32_t HardCurrencyReward = 0;
    std::int32_t BoosterId = 0;
    std::int32_t BoosterQuantity = 0;
    std::int32_t BossTitleId = 0;
    std::int32_t VipPointsReward = 0;

    // Keys 0 to 17 follow the order of the members, so PreviousAchievements, not Id, has key 0.
    static constexpr auto WireKeys = Wire::Keys<Achievement>(
        Wire::Key<0>(&Achievement::PreviousAchievements, "PreviousAchievements"),
        Wire::Key<1>(&Achievement::Id, "Id"),
        Wire::Key<2>(&Achievement::Type, "Type"),
        Wire::Key<3>(&Achievement::Level, "Level"),
        Wire::Key<4>(&Achievement::Title, "Title"),
        Wire::Key<5>(&Achievement::Description, "Description"),
        Wire::Key<6>(&Achievement::SpritePath, "SpritePath"),
        Wire::Key<7>(&Achievement::ValueRequired, "ValueRequired"),
        Wire::Key<8>(&Achievement::BossClass, "BossClass"),
        Wire::Key<9>(&Achievement::BossRace, "BossRace"),
        Wire::Key<10>(&Achievement::EquipTier, "EquipTier"),
        Wire::Key<11>(&Achievement::UniqueBoss, "UniqueBoss"),
        Wire::Key<12>(&Achievement::SoftCurrencyReward, "SoftCurrencyReward"),
        Wire::Key<13>(&Achievement::HardCurrencyReward, "HardCurrencyReward"),
        Wire::Key<14>(&Achievement::BoosterId, "BoosterId"),
        Wire::Key<15>(&Achievement::BoosterQuantity, "BoosterQuantity"),
        Wire::Key<16>(&Achievement::BossTitleId, "BossTitleId"),
        Wire::Key<17>(&Achievement::VipPointsReward, "VipPointsReward"));
};

using AchievementFormatter = Wire::Formatter<Achievement>;

}  // namespace POCO
