#pragma once

#include "social/notifications/NotificationIcon.h"

namespace Corvane::Notifications {

// An icon that notices when its badge comes into view (drawn, not transparent, its object active)
// and reports it once per change to visible; it checks once per frame while active.
class NotificationIconInteractive : public NotificationIcon {
public:
    bool WasVisible = false;
    bool IsVisible() const;

protected:
    void Update() override;
    void OnBecameActive() override;
    void OnBecameInactive() override;
    virtual void OnNotificationBecameVisible() = 0;
};

}  // namespace Corvane::Notifications
