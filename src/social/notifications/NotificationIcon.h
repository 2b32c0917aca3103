#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Sprite.h"
#include "social/notifications/Notification.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Notifications {

// A badge sprite on a button, an entry or a slot. While active it follows the notification manager's
// add, remove and clear events and pops its badge in (0.3 s, out-back) or shrinks it away (0.3 s,
// in-back, then the sprite is disabled).
//
// Lifetime: it subscribes to the manager it found when it became active and unsubscribes from that
// one (when it still exists) when it becomes inactive. One scale tween runs at a time: a new show or
// hide kills the running one without its end, so a hide followed by a show within 0.3 s does not
// disable the sprite under a shown badge.
class NotificationIcon : public Platform::Component {
public:
    using Badge = NotificationManager::Badge;

    Platform::ObjectRef<Platform::UI::Sprite> NotificationSprite;
    // The menu bits this icon watches (the menu badges read them).
    Corvane::Notifications::Notification Notification;

    void RemapReferences(const Platform::CloneMap& map) override;
    const Platform::Vector3& InitialScale() const { return _initialScale; }

protected:
    void OnEnable() override { OnBecameActive(); }
    void OnDisable() override { OnBecameInactive(); }
    void OnDestroy() override;

    virtual void OnBecameActive();
    virtual void OnBecameInactive();
    virtual void OnNotificationAdded(const Badge& notification) { (void)notification; }
    virtual void OnNotificationRemoved(const Badge& notification) { (void)notification; }
    virtual void OnClearNotifications() { SetNotification(false); }
    virtual void SetNotification(bool enable);

    void Subscribe();
    void Unsubscribe();
    // The badge sprite off at once, without animation.
    void HideSprite();
    static NotificationManager* Manager();

private:
    void Added(const Badge& notification) { OnNotificationAdded(notification); }
    void Removed(const Badge& notification) { OnNotificationRemoved(notification); }
    void Cleared() { OnClearNotifications(); }
    void KillTween();

    Platform::Vector3 _initialScale = Platform::Vector3::zero;
    Platform::Tweening::TweenHandle _tween;
    Platform::ObjectRef<NotificationManager> _subscribed;
};

}  // namespace Corvane::Notifications
