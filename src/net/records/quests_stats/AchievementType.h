/*
 * Numbers the kinds of achievement from 0 to 15 without a gap; Achievement keeps one of them as
 * its Type.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Misc {

// What an achievement counts.
enum class AchievementType : std::int32_t {
    // Zero is a real kind here, unlike in Rarity, where no member is 0.
    SoftCurrency = 0,
    HardCurrency = 1,
    BossLevel = 2,
    KillHeroes = 3,
    CompleteKillAchievements = 4,
    OptionalObjectives = 5,
    SpecificOptionalObjectives = 6,
    SellItems = 7,
    CraftItems = 8,
    SetCollection = 9,
    BossSlots = 10,
    ConsumePotions = 11,
    ExpandInventory = 12,
    RaidLevel = 13,
    JoinGuild = 14,
    GuildRaid = 15,
};

using AchievementTypeFormatter = Wire::Formatter<AchievementType>;

}  // namespace POCO::Misc
