#pragma once

#include "social/notifications/NotificationIcon.h"
#include "social/notifications/VideoRewardNotification.h"

namespace Corvane::Notifications {

// The rewarded-video badge: no key; it takes the manager's state each time it becomes active and
// follows every video badge added or removed.
class NotificationIconVideoReward final : public NotificationIcon {
protected:
    void OnBecameActive() override {
        NotificationIcon::OnBecameActive();
        NotificationManager* manager = Manager();
        SetNotification(manager != nullptr && manager->HasVideoRewardNotification());
    }
    void OnNotificationAdded(const Badge& notification) override {
        if (dynamic_cast<const VideoRewardNotification*>(notification.get()) != nullptr) SetNotification(true);
    }
    void OnNotificationRemoved(const Badge& notification) override {
        if (dynamic_cast<const VideoRewardNotification*>(notification.get()) != nullptr) SetNotification(false);
    }
};

}  // namespace Corvane::Notifications
