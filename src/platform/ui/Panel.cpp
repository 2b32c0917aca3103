/*
 * Finds the panel an object belongs to and works out where a panel's clipped area lies in the
 * world.
 */
#include "platform/ui/Panel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollView.h"

namespace Platform::UI {

Panel* Panel::Of(const GameObject* object) {
    if (object == nullptr) return nullptr;
    return object->GetComponentInParent<Panel>(true);
}

int Panel::DepthOf(const GameObject* object) {
    const Panel* panel = Of(object);
    // An object without a panel gives the same 0 as one on a panel of depth 0; callers that must
    // tell them apart need Of.
    return panel != nullptr ? panel->Depth : 0;
}

std::array<Vector3, 4> Panel::WorldCorners() const {
    const Transform& t = GetGameObject()->GetTransform();
    // Half sizes, as the area is centred: a ClipWidth of 200 spans -100 to 100. With 0 by 0 all
    // four corners fall on one point.
    const float x = ClipWidth * 0.5f;
    const float y = ClipHeight * 0.5f;
    // A scrolled panel's window stays where the panel rested: its content moves, not what clips it.
    if (const ScrollView* view = GetGameObject()->GetComponent<ScrollView>()) {
        return {view->WindowPoint(Vector3(-x, -y, 0.0f)), view->WindowPoint(Vector3(-x, y, 0.0f)), view->WindowPoint(Vector3(x, y, 0.0f)),
                view->WindowPoint(Vector3(x, -y, 0.0f))};
    }
    return {t.TransformPoint(Vector3(-x, -y, 0.0f)), t.TransformPoint(Vector3(-x, y, 0.0f)),
            t.TransformPoint(Vector3(x, y, 0.0f)), t.TransformPoint(Vector3(x, -y, 0.0f))};
}

}  // namespace Platform::UI
