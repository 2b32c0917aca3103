#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The badge of a schematic slot; seen, it is removed a second later.
class NotificationIconFragment final
    : public KeyedNotificationIcon<NotificationIconInteractive, FragmentsCollectedNotification, std::int32_t, &FragmentsCollectedNotification::SetId, &NotificationManager::HasFragmentNotification, false, true> {
protected:
    void OnNotificationBecameVisible() override { SeenRemove(&NotificationManager::RemoveFragmentNotification); }
};

}  // namespace Corvane::Notifications
