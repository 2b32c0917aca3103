/*
 * Moves a view's object with the finger, then lets it coast to rest. SetDragging opens the drag,
 * Drag shifts the object and gathers momentum, and ending the drag leaves that momentum for
 * LateUpdate to spend frame by frame. The window is measured from the position Awake recorded, so
 * scrolling does not shift it.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/SpringPanel.h"

namespace Platform::UI {

void ScrollView::SetDragging(bool dragging) {
    // Both edges are read before dragging_ changes. Repeating the same value is neither edge, so
    // the finish event is raised once per drag.
    const bool finished = dragging_ && !dragging;
    const bool started = !dragging_ && dragging;
    dragging_ = dragging;
    if (dragging) coasting_ = false;
    if (started) {
        momentum_ = Vector3();
        if (SpringPanel* spring = GetGameObject()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
    }
    if (finished) {
        // Set before the event: a listener that starts a new drag clears it again, and nothing
        // afterwards overwrites that.
        coasting_ = true;
        OnDragFinished.Raise();
    }
}

Vector3 ScrollView::WindowMiddle() const { return WindowPoint(Vector3()); }

Vector3 ScrollView::WindowPoint(const Vector3& offset) const {
    const Transform& own = GetGameObject()->GetTransform();
    // Until Awake has run there is no resting position and the current one stands in. The sum is
    // in the parent's space, so the view's own scale and rotation do not affect the offset.
    const Vector3 at = (hasRest_ ? rest_ : own.LocalPosition()) + offset;
    const Transform* parent = own.Parent();
    return parent != nullptr ? parent->TransformPoint(at) : at;
}

void ScrollView::Drag(const Vector3& delta) {
    if (!dragging_) return;
    const Vector3 step(CanMoveHorizontally ? delta.x : 0.0f, CanMoveVertically ? delta.y : 0.0f, 0.0f);
    if (SpringPanel* spring = GetGameObject()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
    Transform& own = GetGameObject()->GetTransform();
    own.SetLocalPosition(own.LocalPosition() + step);
    ScrollX += step.x;
    ScrollY += step.y;
    // From rest, a step of 10 aims at 10 * 0.35 = 3.5 and the blend takes 0.67 of it, about 2.35.
    momentum_ = Vector3::Lerp(momentum_, momentum_ + step * (0.01f * MomentumAmount), 0.67f);
}

Vector3 ScrollView::Dampen(Vector3& momentum, float strength, float dt) {
    if (dt > 1.0f) dt = 1.0f;
    const float factor = 1.0f - strength * 0.001f;
    const int ms = Mathf::RoundToInt(dt * 1000.0f);
    // Strength 9 keeps 0.991 of the momentum per millisecond, so 16 ms leave about 87 percent.
    const float total = std::pow(factor, static_cast<float>(ms));
    // The decaying momentum summed over the time in closed form: a momentum of 1 over those 16 ms
    // gives about 14.9, and 0.06 of that, 0.89, is the distance returned.
    const Vector3 covered = momentum * ((total - 1.0f) / std::log(factor));
    momentum = momentum * total;
    return covered * 0.06f;
}

void ScrollView::Awake() {
    rest_ = GetGameObject()->GetTransform().LocalPosition();
    hasRest_ = true;
}

void ScrollView::LateUpdate() {
    bool stepped = false;
    if (coasting_ && !dragging_ && momentum_.magnitude() > 0.0001f) {
        const Vector3 step = Dampen(momentum_, DampenStrength, Time::unscaledDeltaTime());
        Transform& own = GetGameObject()->GetTransform();
        own.SetLocalPosition(own.LocalPosition() + step);
        ScrollX += step.x;
        ScrollY += step.y;
        stepped = step.magnitude() > 0.0f;
        if (momentum_.magnitude() <= 0.0001f) momentum_ = Vector3();
    }
    const Vector3 at = GetGameObject()->GetTransform().LocalPosition();
    // Comparing with the last frame also counts moves made elsewhere, such as a spring's, as
    // coasting. seen_ keeps the first frame from being compared with a position never recorded.
    const bool moved = stepped || (seen_ && Vector3::Distance(at, last_) > 0.0f);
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
