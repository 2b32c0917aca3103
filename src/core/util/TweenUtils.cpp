/*
 * Starts position tweens on separate axes, so that a jump can combine a ground move with a rise.
 * JumpTo derives one duration from the distance and hands it to TranslateTo and, halved, to
 * ChangeHeight.
 */
#include "core/util/TweenUtils.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::Util::Tween {

using Platform::Tweening::TransformTweens;

void TweenUtils::TranslateTo(Platform::Transform* transform, const Platform::Vector3& position, float duration) {
    TransformTweens::MoveX(transform, position.x, duration);
    TransformTweens::MoveZ(transform, position.z, duration);
}

Platform::Tweening::TweenHandle TweenUtils::ChangeHeight(Platform::Transform* transform, float height, float duration,
                                                         std::function<void()> callback) {
    Platform::Tweening::TweenHandle h = TransformTweens::MoveY(transform, height, duration);
    // An empty function is not registered.
    if (callback) h.OnComplete(std::move(callback));
    return h;
}

float TweenUtils::JumpTo(Platform::Transform* transform, const Platform::Vector3& position, float height,
                         std::function<void()> reachTopCallback) {
    // Without a transform nothing starts, and reachTopCallback is not called.
    if (transform == nullptr) return 0.0f;
    // The distance includes y: a path of 5 units lasts 0.625 seconds and its rise 0.3125. Nothing
    // here brings y down again; the callback is the point where a caller can start that.
    const float duration = Platform::Vector3::Distance(transform->Position(), position) * 0.125f;
    TranslateTo(transform, position, duration);
    ChangeHeight(transform, height, duration * 0.5f, std::move(reachTopCallback));
    return duration;
}

}  // namespace Corvane::Util::Tween
