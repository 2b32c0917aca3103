#pragma once

#include <functional>
#include <vector>

#include "player/handler/IPlayerUpkeep.h"

namespace Corvane::Game {

// The player handler's upkeep over the game's content: the video cooldown from the miscellaneous
// configuration, the achievement and daily quest ids from the authored lists. The tutorials, the
// badges and the achievement and quest managers are not part of the game yet: until they install
// their hooks the daily rewards stay locked, no badge is set, no achievement is unlocked and no
// daily quest is collectable.
class PlayerUpkeep : public Players::IPlayerUpkeep {
public:
    std::function<bool()> DailyRewardsUnlockedHook;
    std::function<void(int achievementId)> UnlockAchievementHook;
    std::function<bool(int dailyQuestId)> DailyQuestCollectableHook;

    bool DailyRewardsUnlocked() override { return DailyRewardsUnlockedHook && DailyRewardsUnlockedHook(); }
    int VideoRewardCooldownInMinutes() override;

    void RemoveDailyRewardNotifications() override {}
    void AddDailyLoginRewardNotification(int day) override { (void)day; }
    void SetVideoRewardNotification(bool available) override { (void)available; }
    void SetDailyQuestNotification(int dailyQuestId, bool collectable) override {
        (void)dailyQuestId;
        (void)collectable;
    }

    std::vector<int> AchievementIds() override;
    void UnlockAchievement(int achievementId) override {
        if (UnlockAchievementHook) UnlockAchievementHook(achievementId);
    }
    std::vector<int> DailyQuestIds() override;
    bool IsDailyQuestCollectable(int dailyQuestId) override {
        return DailyQuestCollectableHook && DailyQuestCollectableHook(dailyQuestId);
    }
};

}  // namespace Corvane::Game
