#pragma once

#include "meta/quests/IQuestBadges.h"

namespace Corvane::Game {

// The daily quest rows' and login days' badges: a row's badge object carries a
// NotificationIconDailyQuest, a day's a NotificationIconDailyLoginReward, which follow the run's
// notification manager once pointed at their key.
class QuestBadges final : public DailyQuests::IQuestBadges {
public:
    void ShowQuestBadge(Platform::GameObject* icon, int questId) override;
    void ShowLoginDayBadge(Platform::GameObject* icon, int dayIndex) override;
};

}  // namespace Corvane::Game
