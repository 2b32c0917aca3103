/*
 * Turns the sprite's visibility into a single call per appearance: activation checks at once, and
 * Update then compares each frame with the last recorded state.
 */
#include "social/notifications/NotificationIconInteractive.h"

#include "platform/engine/GameObject.h"

namespace Corvane::Notifications {

bool NotificationIconInteractive::IsVisible() const {
    const Platform::UI::Sprite* sprite = NotificationSprite.Get();
    return sprite != nullptr && sprite->IsVisible() && sprite->FinalAlpha() > 0.0f && GetGameObject()->ActiveInHierarchy();
}

void NotificationIconInteractive::OnBecameActive() {
    NotificationIcon::OnBecameActive();
    if (IsVisible()) OnNotificationBecameVisible();
    // Read again because the hook may have changed the visibility; recording it keeps the next
    // Update from reporting the same appearance twice.
    WasVisible = IsVisible();
}

void NotificationIconInteractive::OnBecameInactive() {
    NotificationIcon::OnBecameInactive();
    WasVisible = false;
}

void NotificationIconInteractive::Update() {
    const bool visible = IsVisible();
    if (visible == WasVisible) return;
    WasVisible = visible;
    if (visible) OnNotificationBecameVisible();
}

}  // namespace Corvane::Notifications
