/*
 * Derives a widget's place and height from two target transforms, working in world units, on each
 * LateUpdate or on a direct Apply. The top edge is moved first because the height is measured from
 * it.
 */
#include "platform/ui/WidgetAnchors.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

float WidgetAnchors::BottomOf(const Transform& target) {
    const float top = target.Position().y;
    const Widget* widget = target.GetGameObject()->GetComponent<Widget>();
    if (widget == nullptr) return top;
    // Height is in local units: a top at 300, height 40 and scale 0.5 give 280.
    return top - static_cast<float>(widget->Height()) * target.LossyScale().y;
}

void WidgetAnchors::Apply() {
    GameObject* own = GetGameObject();
    if (own == nullptr) return;
    Widget* widget = own->GetComponent<Widget>();
    Transform& transform = own->GetTransform();
    if (const Transform* target = Top.Target.Get()) {
        Vector3 position = transform.Position();
        position.y = BottomOf(*target) + Top.Offset;
        transform.SetPosition(position);
    }
    const Transform* bottom = Bottom.Target.Get();
    if (widget == nullptr || bottom == nullptr) return;
    const float scale = transform.LossyScale().y;
    // Avoids the division by zero below; the height stays as it was.
    if (scale == 0.0f) return;
    // With the top at 300, the bottom at 100 and scale 0.5, the height is 400.
    const float height = (transform.Position().y - (BottomOf(*bottom) + Bottom.Offset)) / scale;
    widget->SetHeight(Mathf::RoundToInt(height));
}

void WidgetAnchors::LateUpdate() {
    if (UpdateEveryFrame) Apply();
}

void WidgetAnchors::RemapReferences(const CloneMap& map) {
    Top.Target = map.Map(Top.Target);
    Bottom.Target = map.Map(Bottom.Target);
}

}  // namespace Platform::UI
