/*
 * Joins two sources into one badge: the menu bits from the notification manager and the guild's
 * waiting join requests. The base icon handles manager events, while a separate registration with
 * the guild state handles request changes; both end in SetNotification, which adds the requests
 * when the menu alone would hide the badge.
 */
#include "social/notifications/NotificationIconGuildMenu.h"

#include "ui/ITutorialProgress.h"

namespace Corvane::Notifications {

bool NotificationIconGuildMenu::GuildCondition() const {
    const auto* button = ConditionalButton.Get();
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    return button != nullptr && tutorials != nullptr && tutorials->HasBeenPlayed(button->Condition) && guild != nullptr && guild->InGuild();
}

void NotificationIconGuildMenu::OnBecameActive() {
    NotificationIconMenu::OnBecameActive();
    // Releases a registration left from an earlier activation, so the handler is never registered
    // twice and no old state keeps it.
    if (_guild != nullptr) _guild->RequestsChanged().Unregister({this, &NotificationIconGuildMenu::OnPlayerRequestAdded});
    _guild = nullptr;
    if (!GuildCondition()) return;
    // The client's request added, accepted and removed and its member added arrive as one list.
    _guild = IGuildBadgeState::Current;
    _guild->RequestsChanged().Register({this, &NotificationIconGuildMenu::OnPlayerRequestAdded});
    // Evaluated again now that the guild condition is known to hold, so requests already waiting
    // show without a new event.
    SetNotification(MenuHasBadge());
}

void NotificationIconGuildMenu::OnBecameInactive() {
    NotificationIconMenu::OnBecameInactive();
    if (_guild != nullptr) {
        // From the state it registered with, even when another is installed since.
        _guild->RequestsChanged().Unregister({this, &NotificationIconGuildMenu::OnPlayerRequestAdded});
        _guild = nullptr;
        // Reached only if the guild was followed and the condition still holds.
        if (GuildCondition()) SetNotification(MenuHasBadge());
    }
}

void NotificationIconGuildMenu::OnDestroy() {
    // The handler is bound to this object and must be removed before it is destroyed.
    if (_guild != nullptr) _guild->RequestsChanged().Unregister({this, &NotificationIconGuildMenu::OnPlayerRequestAdded});
    _guild = nullptr;
    NotificationIconMenu::OnDestroy();
}

void NotificationIconGuildMenu::SetNotification(bool enable) {
    // A menu badge is enough by itself; requests are not consulted.
    if (enable) {
        NotificationIcon::SetNotification(true);
        return;
    }
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    // GuildCondition has checked Current for null, so the pointer can be used after it.
    if (GuildCondition() && guild->IsOfficer()) {
        if (const auto requests = guild->PlayersRequests()) {
            // With no menu badge, 2 requests still show the badge and 0 hides it; an unknown
            // number falls through to the hide below.
            NotificationIcon::SetNotification(*requests > 0);
            return;
        }
    }
    NotificationIcon::SetNotification(false);
}

}  // namespace Corvane::Notifications
