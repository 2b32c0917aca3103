/*
 * Restarts an arrow's bob and pulse whenever the gizmo is enabled and keeps both tween handles,
 * because loops without an end run until they are killed.
 */
#include "screens/map/ingame/GoToPositionGizmo.h"

#include "platform/engine/CloneMap.h"

#include "platform/tween/TransformTweens.h"

namespace Corvane::GUI {

using Platform::Tweening::Ease;
using Platform::Tweening::LoopType;
using Platform::Tweening::TransformTweens;

void GoToPositionGizmo::StopAnimations() {
    _move.Kill();
    _scale.Kill();
}

void GoToPositionGizmo::OnEnable() {
    // Both handles are overwritten below, and an earlier loop still running could then no longer
    // be killed through them.
    StopAnimations();
    if (Platform::GameObject* floor = FloorGizmo.Get()) {
        floor->GetTransform().SetLocalScale(Platform::Vector3(1.2f, 1.2f, 1.2f));
    }
    Platform::GameObject* arrow = ArrowGizmo.Get();
    if (arrow == nullptr) return;
    Platform::Transform* transform = &arrow->GetTransform();
    // Yoyo plays every second loop backwards, so the arrow takes one second out and one second
    // back instead of jumping to its start.
    _move = TransformTweens::MoveY(transform, 3.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    _scale = TransformTweens::Scale(transform, Platform::Vector3(1.1f, 1.1f, 1.1f), 1.0f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::InOutSine);
}

void GoToPositionGizmo::OnDestroy() { StopAnimations(); }

void GoToPositionGizmo::RemapReferences(const Platform::CloneMap& map) {
    ArrowGizmo = map.Map(ArrowGizmo);
    FloorGizmo = map.Map(FloorGizmo);
}

}  // namespace Corvane::GUI
