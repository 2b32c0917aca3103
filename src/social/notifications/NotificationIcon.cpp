/*
 * Links an icon to the notification manager and animates its badge. Activation registers three
 * private forwarders, which pass manager events to the virtual hooks; derived icons decide there
 * whether to call SetNotification, which scales the icon's whole transform and switches the
 * sprite.
 */
#include "social/notifications/NotificationIcon.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::Notifications {

namespace {
constexpr float PopDuration = 0.3f;
}

void NotificationIcon::RemapReferences(const Platform::CloneMap& map) {
    NotificationSprite = map.Map(NotificationSprite);
    // The copy is registered nowhere and owns no tween, so both handles start empty; it subscribes
    // when it becomes active itself.
    _subscribed = {};
    _tween = {};
}

NotificationManager* NotificationIcon::Manager() { return NotificationManager::Instance(); }

void NotificationIcon::OnBecameActive() { Subscribe(); }

void NotificationIcon::OnBecameInactive() { Unsubscribe(); }

void NotificationIcon::OnDestroy() {
    Unsubscribe();
    KillTween();
}

void NotificationIcon::Subscribe() {
    NotificationManager* manager = Manager();
    // Repeated activation with the same manager adds no second set of handlers; a different
    // manager first releases the old one.
    if (manager == nullptr || _subscribed.Get() == manager) return;
    Unsubscribe();
    manager->OnRemove.Register({this, &NotificationIcon::Removed});
    manager->OnAdd.Register({this, &NotificationIcon::Added});
    manager->OnClearAll.Register({this, &NotificationIcon::Cleared});
    _subscribed = Platform::ObjectRef<NotificationManager>(manager);
}

void NotificationIcon::Unsubscribe() {
    // The reference yields null once the manager is gone, and then there is nothing to unregister.
    if (NotificationManager* manager = _subscribed.Get()) {
        manager->OnRemove.Unregister({this, &NotificationIcon::Removed});
        manager->OnAdd.Unregister({this, &NotificationIcon::Added});
        manager->OnClearAll.Unregister({this, &NotificationIcon::Cleared});
    }
    _subscribed = {};
}

void NotificationIcon::HideSprite() {
    // Stops a running pop or shrink first, which would otherwise go on scaling the transform.
    KillTween();
    if (auto* sprite = NotificationSprite.Get()) sprite->SetEnabled(false);
}

void NotificationIcon::KillTween() {
    if (_tween.IsActive()) _tween.Kill(false);
    _tween = {};
}

void NotificationIcon::SetNotification(bool enable) {
    Platform::Transform* transform = GetTransform();
    // The full size must be read before the scale is set to zero below. It is kept from then on,
    // so a call in the middle of a pop, say at 0.4 of the size, does not take that as the target.
    if (_initialScale == Platform::Vector3::zero) _initialScale = transform->LocalScale();
    KillTween();
    Platform::UI::Sprite* sprite = NotificationSprite.Get();
    if (enable) {
        // Each show starts from zero, so showing a badge that is already up plays the pop again.
        transform->SetLocalScale(Platform::Vector3::zero);
        if (sprite != nullptr && !sprite->Enabled()) sprite->SetEnabled(true);
        _tween = Platform::Tweening::TransformTweens::Scale(transform, _initialScale, PopDuration);
        _tween.SetEase(Platform::Tweening::Ease::OutBack);
    } else if (sprite != nullptr && sprite->Enabled()) {
        // The completion runs up to 0.3 s later, when the sprite may be gone, so it holds a
        // reference it can test instead of the raw pointer.
        Platform::ObjectRef<Platform::UI::Sprite> weak(sprite);
        _tween = Platform::Tweening::TransformTweens::Scale(transform, Platform::Vector3::zero, PopDuration);
        _tween.SetEase(Platform::Tweening::Ease::InBack).OnComplete([weak] {
            if (auto* shown = weak.Get()) shown->SetEnabled(false);
        });
    } else {
        transform->SetLocalScale(Platform::Vector3::zero);
        if (sprite != nullptr) sprite->SetEnabled(true);
    }
}

}  // namespace Corvane::Notifications
