#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The badge of one daily quest row.
class NotificationIconDailyQuest final
    : public KeyedNotificationIcon<NotificationIcon, DailyQuestNotification, std::int32_t, &DailyQuestNotification::QuestIndex, &NotificationManager::HasDailyQuestNotification, true, false> {
};

}  // namespace Corvane::Notifications
