/*
 * Shows or hides the count by switching the sprite's whole object, not by the base icon's pop
 * animation. Activation clears the badge, checks the button's tutorial, shows the current count
 * and only then lets the base subscribe; later manager events re-check the menu bits.
 */
#include "social/notifications/MultiplayerNotificationAmountInventory.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Notifications {

void MultiplayerNotificationAmountInventory::RemapReferences(const Platform::CloneMap& map) {
    NotificationIcon::RemapReferences(map);
    ConditionalButton = map.Map(ConditionalButton);
    AmountLabel = map.Map(AmountLabel);
}

bool MultiplayerNotificationAmountInventory::MenuHasBadge() const {
    NotificationManager* manager = Manager();
    return manager != nullptr && manager->HasNotification(Notification.RelatedMenu);
}

void MultiplayerNotificationAmountInventory::ShowBadge(bool shown) {
    // Switching the object can re-enter through OnEnable; the inner call is dropped and the outer
    // one decides the state.
    if (_settingBadge) return;
    _settingBadge = true;
    if (auto* sprite = NotificationSprite.Get()) sprite->GetGameObject()->SetActive(shown);
    _settingBadge = false;
}

void MultiplayerNotificationAmountInventory::ShowCount() {
    ShowBadge(true);
    NotificationManager* manager = Manager();
    if (auto* label = AmountLabel.Get()) label->SetText(std::to_string(manager != nullptr ? manager->GetItemAmountNotification() : 0));
}

void MultiplayerNotificationAmountInventory::OnBecameActive() {
    OnClearNotifications();
    if (const auto* button = ConditionalButton.Get()) {
        UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
        // With a button set, missing tutorial progress counts as locked; without a button there is
        // no lock.
        if (tutorials == nullptr || !tutorials->HasBeenPlayed(button->Condition)) {
            SetNotification(false);
            ShowBadge(false);
            // Returning before the base call leaves the icon unsubscribed.
            return;
        }
    }
    if (MenuHasBadge()) {
        ShowCount();
    } else {
        ShowBadge(false);
    }
    // If a nested activation has subscribed already, Subscribe sees the same manager and does
    // nothing.
    NotificationIcon::OnBecameActive();
}

void MultiplayerNotificationAmountInventory::OnNotificationAdded(const Badge&) {
    if (MenuHasBadge()) ShowCount();
}

void MultiplayerNotificationAmountInventory::OnNotificationRemoved(const Badge&) {
    if (!MenuHasBadge()) ShowBadge(false);
}

void MultiplayerNotificationAmountInventory::OnClearNotifications() { ShowBadge(false); }

}  // namespace Corvane::Notifications
