#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The badge of one achievement row.
class NotificationIconAchievement final
    : public KeyedNotificationIcon<NotificationIcon, AchievementNotification, std::int32_t, &AchievementNotification::Id, &NotificationManager::HasAchievementNotification, true, false> {
};

}  // namespace Corvane::Notifications
