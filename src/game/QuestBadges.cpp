/*
 * Points a quest row's or a login day's badge component at its key; both methods do nothing when
 * the icon object is null or carries no badge component of the expected type.
 */
#include "game/QuestBadges.h"

#include "platform/engine/GameObject.h"
#include "social/notifications/NotificationIconDailyLoginReward.h"
#include "social/notifications/NotificationIconDailyQuest.h"

namespace Corvane::Game {

void QuestBadges::ShowQuestBadge(Platform::GameObject* icon, int questId) {
    if (icon == nullptr) return;
    if (auto* badge = icon->GetComponent<Notifications::NotificationIconDailyQuest>()) badge->Set(questId);
}

void QuestBadges::ShowLoginDayBadge(Platform::GameObject* icon, int dayIndex) {
    if (icon == nullptr) return;
    if (auto* badge = icon->GetComponent<Notifications::NotificationIconDailyLoginReward>()) badge->Set(dayIndex);
}

}  // namespace Corvane::Game
