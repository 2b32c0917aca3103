#pragma once

#include "platform/engine/Component.h"

namespace Platform {
class Transform;
}

namespace Platform::UI {

// A place a dragged item can be dropped into: the item becomes a child of ReparentTarget, or of the
// container's own object when none is set.
class DragDropContainer : public Component {
public:
    Transform* ReparentTarget = nullptr;
};

}  // namespace Platform::UI
