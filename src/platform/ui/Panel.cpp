#include "platform/ui/Panel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

Panel* Panel::Of(const GameObject* object) {
    if (object == nullptr) return nullptr;
    return object->GetComponentInParent<Panel>(true);
}

int Panel::DepthOf(const GameObject* object) {
    const Panel* panel = Of(object);
    return panel != nullptr ? panel->Depth : 0;
}

}  // namespace Platform::UI
