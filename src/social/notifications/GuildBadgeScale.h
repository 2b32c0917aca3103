#pragma once

#include "platform/tween/TweenHandle.h"

namespace Platform {
class Transform;
}

namespace Corvane::Notifications {

// The look of the guild screen's badges: scaled in to full size, or out to nothing, in 0.5 s with
// the tween library's default ease, only when the shown state changes. Showing follows the last
// scale started. A new scale stops the one still running where it stands.
class GuildBadgeScale {
public:
    static constexpr float Duration = 0.5f;

    void Show(Platform::Transform* transform, bool shown);
    bool Showing() const { return _showing; }
    void Kill();

private:
    bool _showing = false;
    Platform::Tweening::TweenHandle _tween;
};

}  // namespace Corvane::Notifications
