#pragma once

#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Transform;
}

namespace Corvane::Util::Tween {

// Moves along the ground plane and jumps, as world-position tweens with the library's default ease.
// Several may run on one transform at once: each tween writes only its own axes.
class TweenUtils {
public:
    // World x and z to position's over duration; y untouched.
    static void TranslateTo(Platform::Transform* transform, const Platform::Vector3& position, float duration);
    // World y to height over duration; callback (when given) when that tween completes.
    static Platform::Tweening::TweenHandle ChangeHeight(Platform::Transform* transform, float height, float duration,
                                                        std::function<void()> callback);
    // Lasts the distance × 0.125 seconds (the result): x and z over the whole jump, y up to height
    // over its first half, calling reachTopCallback at the top.
    static float JumpTo(Platform::Transform* transform, const Platform::Vector3& position, float height,
                        std::function<void()> reachTopCallback);
};

}  // namespace Corvane::Util::Tween
