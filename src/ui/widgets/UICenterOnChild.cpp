/*
 * Chooses a child of its own object and leaves the scrolling to UICenterScrollView. Recenter ends
 * in CenterOn, so both ways in share the same null checks and the same notification.
 */
#include "ui/widgets/UICenterOnChild.h"

#include <limits>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UICenterScrollView.h"

namespace Corvane::UI {

void UICenterOnChild::CenterOn(Platform::Transform* target) {
    Platform::UI::ScrollView* view = ScrollView.Get();
    if (target == nullptr || view == nullptr) return;
    UICenterScrollView::CenterOn(target, view);
    // Recorded before the callback, so a listener that asks CenteredObject gets the new child.
    _centered = Platform::ObjectRef<Platform::GameObject>(target->GetGameObject());
    OnCenter.Call(target->GetGameObject());
}

void UICenterOnChild::Recenter() {
    Platform::UI::ScrollView* view = ScrollView.Get();
    if (view == nullptr) return;
    const Platform::Vector3 centre = view->GetGameObject()->GetTransform().Position();
    Platform::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Platform::Transform& content = GetGameObject()->GetTransform();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        Platform::Transform* child = content.GetChild(i);
        const Platform::Vector3 d = child->Position() - centre;
        // The squared distance is enough to rank children: offsets (3, 4) and (0, 6) give 25 and
        // 36, so the first wins. On a tie the earlier child stays.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < best) {
            best = distance;
            nearest = child;
        }
    }
    // With no children, nearest is still null and CenterOn returns at once.
    CenterOn(nearest);
}

void UICenterOnChild::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    ScrollView = map.Map(ScrollView);
}

}  // namespace Corvane::UI
