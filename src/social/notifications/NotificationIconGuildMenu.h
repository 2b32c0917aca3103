#pragma once

#include "social/notifications/IGuildBadgeState.h"
#include "social/notifications/NotificationIconMenu.h"

namespace Corvane::Notifications {

// The guild button's badge: the menu badge, and for a guild's owner or administrator also the
// players waiting for an answer to their join request. It follows the guild client only when the
// player was in a guild (with the button's tutorial played) as it became active; a guild joined or
// left meanwhile counts from its next activation. Its template must give it a conditional button.
class NotificationIconGuildMenu : public NotificationIconMenu {
protected:
    void OnBecameActive() override;
    void OnBecameInactive() override;
    void OnDestroy() override;
    void SetNotification(bool enable) override;

private:
    // The button's tutorial played and the player in a guild.
    bool GuildCondition() const;
    void OnPlayerRequestAdded() { SetNotification(MenuHasBadge()); }

    IGuildBadgeState* _guild = nullptr;
};

}  // namespace Corvane::Notifications
