/*
 * Decides whether a menu button's badge shows by asking the manager about the whole menu, on
 * activation and again when a badge is added or removed. The event's own badge is ignored, since
 * the answer depends on everything stored.
 */
#include "social/notifications/NotificationIconMenu.h"

#include "platform/engine/CloneMap.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Notifications {

void NotificationIconMenu::RemapReferences(const Platform::CloneMap& map) {
    NotificationIcon::RemapReferences(map);
    ConditionalButton = map.Map(ConditionalButton);
}

bool NotificationIconMenu::MenuHasBadge() const {
    NotificationManager* manager = Manager();
    return manager != nullptr && manager->HasNotification(Notification.RelatedMenu);
}

void NotificationIconMenu::OnBecameActive() {
    if (const auto* button = ConditionalButton.Get()) {
        auto* tutorials = UI::ITutorialProgress::Current;
        if (tutorials == nullptr || !tutorials->HasBeenPlayed(button->Condition)) {
            HideSprite();
            return;
        }
    }
    if (MenuHasBadge()) {
        SetNotification(true);
    } else {
        HideSprite();
    }
    NotificationIcon::OnBecameActive();
}

void NotificationIconMenu::OnNotificationAdded(const Badge&) {
    if (MenuHasBadge()) SetNotification(true);
}

void NotificationIconMenu::OnNotificationRemoved(const Badge&) {
    // Another stored badge may still cover the same menu: with two of them, removing one leaves
    // the badge shown.
    if (!MenuHasBadge()) SetNotification(false);
}

}  // namespace Corvane::Notifications
