#pragma once

#include <functional>
#include <set>
#include <vector>

#include "player/handler/IPlayerUpkeep.h"

namespace Corvane::Game {

// The player handler's upkeep over the game's content: the video cooldown from the miscellaneous
// configuration, the achievement and daily quest ids from the authored lists. The tutorials and the
// badges of the login rewards are not part of the game yet: until they install their hook the daily
// rewards stay locked. The achievement manager's install sets the unlock and badge hooks. The daily quest
// manager installs the collectable hook, and the daily quest badges are kept here.
class PlayerUpkeep : public Players::IPlayerUpkeep {
public:
    std::function<bool()> DailyRewardsUnlockedHook;
    std::function<void(int achievementId)> UnlockAchievementHook;
    std::function<void()> InitializeAchievementsHook;
    std::function<bool(int dailyQuestId)> DailyQuestCollectableHook;

    bool DailyRewardsUnlocked() override { return DailyRewardsUnlockedHook && DailyRewardsUnlockedHook(); }
    int VideoRewardCooldownInMinutes() override;

    void RemoveDailyRewardNotifications() override {}
    void AddDailyLoginRewardNotification(int day) override { (void)day; }
    void SetVideoRewardNotification(bool available) override { (void)available; }
    // The quests whose badge shows: collectable ones, until collected.
    std::set<int> DailyQuestBadges;

    void SetDailyQuestNotification(int dailyQuestId, bool collectable) override {
        if (collectable) {
            DailyQuestBadges.insert(dailyQuestId);
        } else {
            DailyQuestBadges.erase(dailyQuestId);
        }
    }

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
