#pragma once

#include "meta/achievements/IAchievementBadges.h"

namespace Corvane::Game {

// The achievements' badges on the run's notification manager; a row's icon is the
// NotificationIconAchievement on its badge object.
class AchievementBadges final : public Achievements::IAchievementBadges {
public:
    void AddAchievementBadge(int achievementId) override;
    void RemoveAchievementBadge(int achievementId) override;
    bool HasAchievementBadge(int achievementId) const override;
    void ShowOn(Platform::GameObject* icon, int achievementId) override;
};

}  // namespace Corvane::Game
