/*
 * Scrolls a view by moving its panel until a chosen child lands on the panel's rest point.
 * OnEnable subscribes to the view's drag end, which calls CenterOnNearest; that picks a child and
 * hands it to CenterOn, which moves the panel and raises OnCenter.
 */
#include "platform/ui/CenterOnChild.h"

#include <cmath>
#include <limits>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

Vector3 CenterOnChild::InPanel(const Transform& panel, const Transform& target) const {
    return panel.InverseTransformPoint(target.Position()) - panel.InverseTransformPoint(panel.Position());
}

// Taken once, before the first move; a later reading would make the rest point drift with the
// panel.
void CenterOnChild::CaptureRest(const Transform& panel) {
    if (hasRest_) return;
    hasRest_ = true;
    rest_ = panel.LocalPosition();
}

void CenterOnChild::CenterOn(Transform* target) {
    ScrollView* view = View.Get();
    if (target == nullptr || view == nullptr || target->Parent() != &GetGameObject()->GetTransform()) return;
    Transform& panel = view->GetGameObject()->GetTransform();
    CaptureRest(panel);
    const Vector3 offset = InPanel(panel, *target);
    Vector3 moved = panel.LocalPosition();
    // With rest x at 0 and a child 300 right of the panel's origin, the panel goes to -300. An
    // axis the view cannot move keeps its value.
    if (view->CanMoveHorizontally) moved.x = rest_.x - offset.x;
    if (view->CanMoveVertically) moved.y = rest_.y - offset.y;
    panel.SetLocalPosition(moved);
    // Set before the event, so a listener calling Centered sees the new child.
    centered_ = target->GetGameObject();
    OnCenter.Raise(target->GetGameObject());
}

void CenterOnChild::CenterOnNearest() {
    ScrollView* view = View.Get();
    if (view == nullptr) return;
    Transform& panel = view->GetGameObject()->GetTransform();
    CaptureRest(panel);
    const Transform& content = GetGameObject()->GetTransform();
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        Transform* child = content.GetChild(i);
        if (child == nullptr || !child->GetGameObject()->ActiveInHierarchy()) continue;
        // Where the child stands now, against the rest point.
        const Vector3 at = InPanel(panel, *child) + panel.LocalPosition() - rest_;
        const float distance = std::fabs(view->CanMoveHorizontally ? at.x : 0.0f) + std::fabs(view->CanMoveVertically ? at.y : 0.0f);
        // Strictly less, so of two equally near children the earlier one wins.
        if (distance < best) {
            best = distance;
            nearest = child;
        }
    }
    CenterOn(nearest);
}

void CenterOnChild::OnEnable() {
    ScrollView* view = View.Get();
    if (view == nullptr || subscription_ != 0) return;
    // View is public and may change while enabled, so OnDisable unsubscribes from the view kept
    // here.
    listened_ = ObjectRef<ScrollView>(view);
    ObjectRef<CenterOnChild> self(this);
    subscription_ = view->OnDragFinished.Subscribe([self] {
        if (CenterOnChild* c = self.Get()) c->CenterOnNearest();
    });
}

void CenterOnChild::OnDisable() {
    if (ScrollView* view = listened_.Get(); view != nullptr && subscription_ != 0) view->OnDragFinished.Unsubscribe(subscription_);
    listened_ = {};
    subscription_ = 0;
}

void CenterOnChild::RemapReferences(const CloneMap& map) {
    View = map.Map(View);
    OnCenter.Clear();
    // A copied subscription id belongs to the source object, so it is forgotten, not unsubscribed;
    // 0 lets OnEnable subscribe afresh.
    listened_ = {};
    subscription_ = 0;
    hasRest_ = false;
    centered_ = {};
}

}  // namespace Platform::UI
