#pragma once

#include "game/SeamPlaceholder.h"
#include "meta/quests/IDailyQuestManager.h"

namespace Corvane::Game {

// Until the daily quests are built no quest advances.
class DailyQuestPlaceholder final : public DailyQuests::IDailyQuestManager, public SeamPlaceholder {
public:
    DailyQuestPlaceholder() : SeamPlaceholder("IDailyQuestManager", "daily quests") {}
    void UpdateDailyQuest(POCO::DailyQuestType, int) override { Asked(); }
    void UpdateDailyQuestById(int, int) override { Asked(); }
};

}  // namespace Corvane::Game
