/*
 * Measures how far a target lies from a reference point on the panel and has a spring move the
 * panel the opposite way. Both public calls run through Center and differ only in that reference
 * point.
 */
#include "ui/widgets/UICenterScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"

namespace Corvane::UI {

using Platform::Vector3;

void UICenterScrollView::CenterOn(Platform::Transform* target, Platform::UI::ScrollView* scrollView) {
    Center(target, scrollView, false);
}

void UICenterScrollView::CenterOnLeft(Platform::Transform* target, Platform::UI::ScrollView* scrollView) {
    Center(target, scrollView, true);
}

void UICenterScrollView::Center(Platform::Transform* target, Platform::UI::ScrollView* scrollView, bool left) {
    // Stored before the checks, so a null view also replaces the last one.
    mScrollView = scrollView;
    if (target == nullptr || scrollView == nullptr) return;
    Platform::UI::Panel* panel = scrollView->GetGameObject()->GetComponent<Platform::UI::Panel>();
    if (panel == nullptr) return;

    const auto corners = panel->WorldCorners();
    Vector3 reference = (corners[0] + corners[2]) * 0.5f;
    // Only x changes; the vertical centre is kept for the left variant too.
    if (left) reference.x = corners[0].x;

    Platform::Transform& panelTransform = panel->GetGameObject()->GetTransform();
    const Vector3 offset =
        panelTransform.InverseTransformPoint(target->Position()) - panelTransform.InverseTransformPoint(reference);
    const Vector3 moveBy(scrollView->CanMoveHorizontally ? offset.x : 0.0f,
                         scrollView->CanMoveVertically ? offset.y : 0.0f, 0.0f);
    // The panel moves against the offset: with the target at x 120 and the reference at 20,
    // moveBy.x is 100 and a panel at 0 heads for -100.
    Platform::UI::SpringPanel::Begin(panel->GetGameObject(), panelTransform.LocalPosition() - moveBy, springStrength);
}

}  // namespace Corvane::UI
