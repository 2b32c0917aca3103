/*
 * Starts a badge's scale tween towards 1 or 0 and keeps its handle so a later change can stop it.
 */
#include "social/notifications/GuildBadgeScale.h"

#include "platform/tween/TransformTweens.h"

namespace Corvane::Notifications {

void GuildBadgeScale::Show(Platform::Transform* transform, bool shown) {
    // A null transform leaves _showing alone, so a later call can still start the scale.
    if (shown == _showing || transform == nullptr) return;
    Kill();
    _tween = Platform::Tweening::TransformTweens::Scale(transform, shown ? 1.0f : 0.0f, Duration);
    _showing = shown;
}

void GuildBadgeScale::Kill() {
    if (_tween.IsActive()) _tween.Kill(false);
    _tween = {};
}

}  // namespace Corvane::Notifications
