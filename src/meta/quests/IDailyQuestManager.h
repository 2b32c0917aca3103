#pragma once

#include "net/records/quests_stats/DailyQuestType.h"

namespace Corvane::DailyQuests {

// What the screens ask of the daily quest manager: progress on a quest, which the manager keeps only
// while the quest is available and not yet collectable, capped at its target. The manager installs
// itself in Current; with none installed no quest advances.
class IDailyQuestManager {
public:
    virtual ~IDailyQuestManager() = default;
    // The first daily quest of the type.
    virtual void UpdateDailyQuest(POCO::DailyQuestType type, int quantity) = 0;
    // The quest of an id.
    virtual void UpdateDailyQuestById(int questId, int quantity) = 0;

    static inline IDailyQuestManager* Current = nullptr;
};

}  // namespace Corvane::DailyQuests
