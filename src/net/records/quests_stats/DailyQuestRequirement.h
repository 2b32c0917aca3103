#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// The game feature that must be unlocked before a daily quest is offered. The configuration also knows 7
// (guild raids), which travels as its number.
enum class DailyQuestRequirement : std::int32_t {
    Craft = 0,
    Shop = 1,
    Raid = 2,
    BossForHire = 3,
    Guild = 4,
    GlobalWar = 5,
    DailyMission = 6,
};

using DailyQuestRequirementFormatter = Wire::Formatter<DailyQuestRequirement>;

}  // namespace POCO
