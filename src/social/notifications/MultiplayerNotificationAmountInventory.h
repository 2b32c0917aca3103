#pragma once

#include "app/localization/LabelGroup.h"
#include "platform/engine/ObjectRef.h"
#include "social/notifications/NotificationIcon.h"
#include "ui/UIConditionalButton.h"

namespace Corvane::Notifications {

// The player-against-player inventory button's count: the number of newly collected minions and
// formations (upgrade boxes are not counted), shown by activating the badge sprite's object while a
// stored badge covers its menu. A button still locked by its tutorial shows none and follows nothing
// until it becomes active again.
class MultiplayerNotificationAmountInventory : public NotificationIcon {
public:
    Platform::ObjectRef<UI::UIConditionalButton> ConditionalButton;
    Platform::ObjectRef<Localization::LabelGroup> AmountLabel;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnBecameActive() override;
    void OnNotificationAdded(const Badge& notification) override;
    void OnNotificationRemoved(const Badge& notification) override;
    void OnClearNotifications() override;

private:
    bool MenuHasBadge() const;
    void ShowBadge(bool shown);
    // A badge whose sprite is on the icon's own object enables the icon as it shows, and the icon's
    // enabling shows the badge again: the inner call must not go round once more.
    bool _settingBadge = false;
    void ShowCount();
};

}  // namespace Corvane::Notifications
