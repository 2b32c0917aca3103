/*
 * Appends each progress call to one of two lists, by quest type or by quest id, so order is kept
 * within a list but not between the two.
 */
#pragma once

#include <utility>
#include <vector>

#include "meta/quests/IDailyQuestManager.h"

namespace TestSupport {

// The daily quest manager's progress calls, in order.
class RecordingDailyQuests : public Corvane::DailyQuests::IDailyQuestManager {
public:
    std::vector<std::pair<POCO::DailyQuestType, int>> ByType;
    std::vector<std::pair<int, int>> ById;

    void UpdateDailyQuest(POCO::DailyQuestType type, int quantity) override { ByType.emplace_back(type, quantity); }
    void UpdateDailyQuestById(int questId, int quantity) override { ById.emplace_back(questId, quantity); }
};

}  // namespace TestSupport
