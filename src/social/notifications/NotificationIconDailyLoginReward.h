#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The badge of one login-reward day.
class NotificationIconDailyLoginReward final
    : public KeyedNotificationIcon<NotificationIcon, DailyLoginRewardNotification, std::int32_t, &DailyLoginRewardNotification::DayIndex, &NotificationManager::HasDailyRewardNotification, true, false> {
};

}  // namespace Corvane::Notifications
