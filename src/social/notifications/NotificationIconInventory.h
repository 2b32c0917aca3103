#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The badge of an inventory slot; seen, it is removed a second later.
class NotificationIconInventory final
    : public KeyedNotificationIcon<NotificationIconInteractive, InventoryNotification, std::int32_t, &InventoryNotification::SlotPosition, &NotificationManager::HasInventoryNotification, false, true> {
protected:
    void OnNotificationBecameVisible() override { SeenRemove(&NotificationManager::RemoveInventoryNotification); }
};

}  // namespace Corvane::Notifications
