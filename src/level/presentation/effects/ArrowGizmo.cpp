/*
 * Animates an arrow with two endless tweens and follows a target across the ground plane.
 */
#include "level/presentation/effects/ArrowGizmo.h"

#include "platform/tween/TransformTweens.h"

namespace Corvane::Gameplay::Gizmos {

using namespace Platform::Tweening;

void ArrowGizmo::Awake() {
    Platform::Transform* t = GetTransform();
    _bob = TransformTweens::MoveY(t, Height, 1.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    if (Rotate) {
        const Platform::Vector3 end = t->EulerAngles() + Platform::Vector3(0, 180, 0);
        _turn = TransformTweens::Rotate(t, end, 2.0f, RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Restart);
    }
}

void ArrowGizmo::Update() {
    Platform::Transform* follow = TransformFollow.Get();
    if (follow == nullptr) return;
    Platform::Transform* t = GetTransform();
    // Only x and z come from the target. The arrow keeps its own y, which the bob tween drives, so
    // following does not cancel the bobbing.
    t->SetPosition(Platform::Vector3(follow->Position().x, t->Position().y, follow->Position().z));
}

// Both tweens loop without end, so they have to be killed here.
void ArrowGizmo::OnDestroy() {
    _bob.Kill();
    _turn.Kill();
}

}  // namespace Corvane::Gameplay::Gizmos
