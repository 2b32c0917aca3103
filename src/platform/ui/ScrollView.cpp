#include "platform/ui/ScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

void ScrollView::SetDragging(bool dragging) {
    const bool finished = dragging_ && !dragging;
    dragging_ = dragging;
    if (dragging) coasting_ = false;
    if (finished) {
        coasting_ = true;
        OnDragFinished.Raise();
    }
}

Vector3 ScrollView::WindowMiddle() const {
    const Transform& own = GetGameObject()->GetTransform();
    const Vector3 rest = hasRest_ ? rest_ : own.LocalPosition();
    const Transform* parent = own.Parent();
    return parent != nullptr ? parent->TransformPoint(rest) : rest;
}

void ScrollView::Awake() {
    rest_ = GetGameObject()->GetTransform().LocalPosition();
    hasRest_ = true;
}

void ScrollView::LateUpdate() {
    const Vector3 at = GetGameObject()->GetTransform().LocalPosition();
    const bool moved = seen_ && Vector3::Distance(at, last_) > 0.0f;
    seen_ = true;
    last_ = at;
    if (!coasting_ || dragging_) return;
    if (!moved) {
        coasting_ = false;
        return;
    }
    // Raised last: a listener may start a drag or destroy the view.
    OnMomentumMove.Raise();
}

}  // namespace Platform::UI
