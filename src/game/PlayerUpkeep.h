#pragma once

#include <functional>
#include <vector>

#include "player/handler/IPlayerUpkeep.h"

namespace Corvane::Game {

// The player handler's upkeep over the game's content: the video cooldown from the miscellaneous
// configuration, the achievement and daily quest ids from the authored lists, the login, video and
// daily quest badges on the notification manager. The tutorials are not part of the game yet: until
// they install their hook the daily rewards stay locked. The achievement manager's install sets the
// unlock and badge hooks; the daily quest manager installs the collectable hook.
class PlayerUpkeep : public Players::IPlayerUpkeep {
public:
    std::function<bool()> DailyRewardsUnlockedHook;
    std::function<void(int achievementId)> UnlockAchievementHook;
    std::function<void()> InitializeAchievementsHook;
    std::function<bool(int dailyQuestId)> DailyQuestCollectableHook;

    bool DailyRewardsUnlocked() override { return DailyRewardsUnlockedHook && DailyRewardsUnlockedHook(); }
    int VideoRewardCooldownInMinutes() override;

    // The badges live on the run's notification manager.
    void RemoveDailyRewardNotifications() override;
    void RemoveDailyRewardNotification(int day) override;
    void AddDailyLoginRewardNotification(int day) override;
    void SetVideoRewardNotification(bool available) override;
    // A collectable quest's badge shows until the quest is collected.
    void SetDailyQuestNotification(int dailyQuestId, bool collectable) override;

    std::vector<int> AchievementIds() override;
    void UnlockAchievement(int achievementId) override {
        if (UnlockAchievementHook) UnlockAchievementHook(achievementId);
    }
    void InitializeAchievements() override {
        if (InitializeAchievementsHook) InitializeAchievementsHook();
    }
    std::vector<int> DailyQuestIds() override;
    bool IsDailyQuestCollectable(int dailyQuestId) override {
        return DailyQuestCollectableHook && DailyQuestCollectableHook(dailyQuestId);
    }
};

}  // namespace Corvane::Game
