#pragma once

#include <vector>

namespace Corvane::Players {

// What the player handler's upkeep (daily rewards, video reward countdown, achievement and daily
// quest badges) needs of the tutorials, the configuration, the badges and the achievement and daily
// quest managers, all in layers above the player. Those layers install the implementation in
// Current; with none installed the daily rewards stay locked, the video cooldown is 0 and no badge
// or achievement is touched.
class IPlayerUpkeep {
public:
    virtual ~IPlayerUpkeep() = default;

    // The tutorials have unlocked the daily login rewards.
    virtual bool DailyRewardsUnlocked() = 0;
    // Whole minutes between two video rewards.
    virtual int VideoRewardCooldownInMinutes() = 0;

    virtual void RemoveDailyRewardNotifications() = 0;
    // The badge of one collected day (from 1); the others stay.
    virtual void RemoveDailyRewardNotification(int day) { (void)day; }
    // The badge of the login reward of day `day` (from 1).
    virtual void AddDailyLoginRewardNotification(int day) = 0;
    virtual void SetVideoRewardNotification(bool available) = 0;
    virtual void SetDailyQuestNotification(int dailyQuestId, bool collectable) = 0;

    // The achievement collection's ids, in list order; the manager unlocks those whose conditions hold.
    virtual std::vector<int> AchievementIds() = 0;
    virtual void UnlockAchievement(int achievementId) = 0;
    // After a load's unlock pass: the achievement badges stand on the collectable achievements.
    virtual void InitializeAchievements() {}
    // The daily quest definitions' ids, in list order.
    virtual std::vector<int> DailyQuestIds() = 0;
    virtual bool IsDailyQuestCollectable(int dailyQuestId) = 0;

    static inline IPlayerUpkeep* Current = nullptr;
};

}  // namespace Corvane::Players
