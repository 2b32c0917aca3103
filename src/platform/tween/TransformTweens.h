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
    // A knock on the local position: it swings vibrato times about where it started, each swing
    // smaller (elasticity 1 swings as far back as forward, 0 never goes behind the start), and comes
    // to rest where it started.
    static TweenHandle PunchLocalPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
    // A tremor of the local position up to strength on each axis, vibrato jolts over the duration in
    // directions up to randomness degrees apart from one jolt to the next, fading out when asked; it
    // comes to rest where it started. The jolts' directions come from the seed alone, so a replay
    // shakes the same.
    static TweenHandle ShakeLocalPosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true, unsigned seed = 1);
};

}  // namespace Platform::Tweening
