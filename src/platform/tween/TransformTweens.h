#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class Transform;
}

namespace Platform::Tweening {

enum class RotateMode {
    Fast,           // the short way, never beyond one full turn
    FastBeyond360,  // straight through the Euler angles, full turns included
};

// Tween shortcuts on a transform. Each tween is registered under the transform (its target key) and
// linked to it, so it dies with the transform; an absent transform gives the none handle. An axis
// tween writes only its own axis, so several may run on one transform at once.
class TransformTweens {
public:
    static TweenHandle Move(Transform* transform, Vector3 end, float duration);
    static TweenHandle MoveX(Transform* transform, float end, float duration);
    static TweenHandle MoveY(Transform* transform, float end, float duration);
    static TweenHandle MoveZ(Transform* transform, float end, float duration);
    static TweenHandle LocalMove(Transform* transform, Vector3 end, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float end, float duration);
    static TweenHandle Scale(Transform* transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform* transform, float end, float duration);
    static TweenHandle Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform* transform, Vector3 endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
};

}  // namespace Platform::Tweening
