#pragma once

#include "platform/engine/ObjectRef.h"
#include "social/notifications/NotificationIcon.h"
#include "ui/UIConditionalButton.h"

namespace Corvane::Notifications {

// The badge of a menu button: shown while some stored badge covers all the menu bits of its
// configured Notification. A button locked by a tutorial not played yet shows no badge and follows
// nothing until it becomes active again; without a conditional button there is no condition.
class NotificationIconMenu : public NotificationIcon {
public:
    Platform::ObjectRef<UI::UIConditionalButton> ConditionalButton;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnBecameActive() override;
    void OnNotificationAdded(const Badge& notification) override;
    void OnNotificationRemoved(const Badge& notification) override;
    bool MenuHasBadge() const;
};

}  // namespace Corvane::Notifications
