/*
 * Sizes the component's widget to its label, shifts the label to make room for the icon, then fits
 * the collider to the widget.
 */
#include "ui/widgets/LabelIconComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::UI {

void LabelIconComponent::BakeReferences() {
    // Only empty references are looked up, so authored links are kept; OnUpdate calls this on
    // every pass that has both label and icon.
    if (CachedWidget.Get() == nullptr) CachedWidget = GetGameObject()->GetComponent<Platform::UI::Widget>();
    if (CachedBoxCollider.Get() == nullptr) CachedBoxCollider = GetGameObject()->GetComponent<Platform::BoxCollider>();
}

void LabelIconComponent::OnUpdate() {
    Platform::UI::Widget* label = LabelWidget.Get();
    const Platform::UI::Widget* icon = IconWidget.Get();
    if (label == nullptr || icon == nullptr) return;
    BakeReferences();
    Platform::UI::Widget* widget = CachedWidget.Get();
    if (widget != nullptr) {
        widget->SetWidth(label->Width());
        widget->SetHeight(label->Height());
    }
    const int gap = icon->GetGameObject()->ActiveSelf() ? icon->Width() + Spacing : Spacing;
    // Whole units, the halving rounded toward zero.
    const int x = (gap + label->Width()) / 2 - label->Width();
    Platform::Transform& labelTransform = label->GetGameObject()->GetTransform();
    const Platform::Vector3 at = labelTransform.LocalPosition();
    labelTransform.SetLocalPosition(Platform::Vector3(static_cast<float>(x), at.y, at.z));
    Platform::BoxCollider* collider = CachedBoxCollider.Get();
    // Reads the widget's size after it was set above, so the collider follows the label's current
    // size.
    if (widget != nullptr && collider != nullptr && widget->AutoResizeBoxCollider) {
        collider->size = Platform::Vector3(static_cast<float>(widget->Width()) + BoxColliderExtends.x,
                                           static_cast<float>(widget->Height()) + BoxColliderExtends.y, 0.0f);
    }
}

}  // namespace Corvane::UI
