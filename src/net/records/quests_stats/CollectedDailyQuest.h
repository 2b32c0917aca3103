/*
 * Holds a player's count and last collection time for a quest, next to the quest's own requirement
 * and type.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"
#include "platform/time/DateTime.h"

namespace POCO {

// The player's progress on one daily quest.
struct CollectedDailyQuest : Misc::ReturnPackage {
    std::int32_t QuestId = 0;
    std::int32_t Quantity = 0;
    Platform::DateTime LastTimeCollected;
    // Value-initialised to 0, so a fresh record reads as Craft here and CraftItem in Type.
    DailyQuestRequirement Requirement{};
    DailyQuestType Type{};

    // Requirement and Type are keys 3 and 4 here but 5 and 6 in DailyQuestModel.
    static constexpr auto WireKeys = Wire::Keys<CollectedDailyQuest>(
        Wire::Key<0>(&CollectedDailyQuest::QuestId, "QuestId"),
        Wire::Key<1>(&CollectedDailyQuest::Quantity, "Quantity"),
        Wire::Key<2>(&CollectedDailyQuest::LastTimeCollected, "LastTimeCollected"),
        Wire::Key<3>(&CollectedDailyQuest::Requirement, "Requirement"),
        Wire::Key<4>(&CollectedDailyQuest::Type, "Type"));
};

using CollectedDailyQuestFormatter = Wire::Formatter<CollectedDailyQuest>;

}  // namespace POCO
