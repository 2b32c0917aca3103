/*
 * Ties one item icon to the id and class type given through Set: Set asks the manager for the
 * current state, and later add and remove events change it only when both values match.
 */
#include "social/notifications/MultiplayerNotificationIconItem.h"

#include "social/notifications/MultiplayerItemCollectedNotification.h"

namespace Corvane::Notifications {

void MultiplayerNotificationIconItem::Set(std::int32_t id, POCO::Multiplayer::ClassType itemType) {
    Id = id;
    ItemType = itemType;
    NotificationManager* manager = Manager();
    if (manager != nullptr && manager->HasItemNotification(Id, ItemType)) {
        SetNotification(true);
    } else {
        // Off at once, so no shrink animation plays for an item without a badge.
        HideSprite();
    }
}

bool MultiplayerNotificationIconItem::Matches(const Badge& notification) const {
    if (Id == -1 || notification == nullptr) return false;
    // Badges of other kinds give null here and are ignored.
    const auto* item = dynamic_cast<const MultiplayerItemCollectedNotification*>(notification.get());
    return item != nullptr && item->Id == Id && item->ItemType == ItemType;
}

void MultiplayerNotificationIconItem::OnNotificationAdded(const Badge& notification) {
    if (Matches(notification)) SetNotification(true);
}

void MultiplayerNotificationIconItem::OnNotificationRemoved(const Badge& notification) {
    if (Matches(notification)) SetNotification(false);
}

}  // namespace Corvane::Notifications
