/*
 * Passes achievement badge requests on to the shared notification manager, which holds the badges;
 * this class keeps no state. The achievement id links adding, lookup and removal.
 */
#include "game/AchievementBadges.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "social/notifications/NotificationIconAchievement.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

using Notifications::NotificationManager;

void AchievementBadges::AddAchievementBadge(int achievementId) {
    NotificationManager::Instance()->AddAchievementNotification(std::make_shared<Notifications::AchievementNotification>(achievementId, ""), 0.0f);
}

void AchievementBadges::RemoveAchievementBadge(int achievementId) { NotificationManager::Instance()->RemoveAchievementNotification(achievementId); }

bool AchievementBadges::HasAchievementBadge(int achievementId) const {
    return NotificationManager::Instance()->HasAchievementNotification(achievementId);
}

void AchievementBadges::ShowOn(Platform::GameObject* icon, int achievementId) {
    if (icon == nullptr) return;
    // An icon without the component is left alone, just as a null icon is. The component receives
    // only the id, not whether a badge exists.
    if (auto* badge = icon->GetComponent<Notifications::NotificationIconAchievement>()) badge->Set(achievementId);
}

}  // namespace Corvane::Game
