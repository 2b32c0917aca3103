/*
 * Numbers the activities a quest can count.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// What a daily quest counts.
enum class DailyQuestType : std::int32_t {
    CraftItem = 0,
    OpenChest = 1,
    RaidLevelXTimes = 2,
    HireBoss = 3,
    ParticipateGuildRaid = 4,
    DonateXFragment = 5,
    // These numbers differ from DailyQuestRequirement, where 6 is DailyMission, so never cast
    // between the two.
    ParticipateGlobalWar = 6,
    CompleteSpecialDailyMission = 7,
};

using DailyQuestTypeFormatter = Wire::Formatter<DailyQuestType>;

}  // namespace POCO
