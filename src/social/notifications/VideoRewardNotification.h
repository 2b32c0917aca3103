#pragma once

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A rewarded video is available.
class VideoRewardNotification : public Notification {
public:
    VideoRewardNotification() : Notification(Menu::Quests | Menu::DailyQuests) {}
};

}  // namespace Corvane::Notifications
