#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

// A group of widgets drawn together: its depth orders panels, and with UseSortingOrder its sorting
// order places it against other canvases (popups rely on both).
class Panel : public Component {
public:
    float Alpha = 1.0f;
    int Depth = 0;
    int StartingRenderQueue = 3000;
    bool UseSortingOrder = false;
    int SortingOrder = 0;
    // The clipped area, centred on the panel's object (0 by 0: the panel clips nothing).
    float ClipWidth = 0.0f;
    float ClipHeight = 0.0f;

    // The clipped area's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    // The nearest panel on the object or above it; nullptr when there is none.
    static Panel* Of(const GameObject* object);
    // Depth of that panel, 0 without one.
    static int DepthOf(const GameObject* object);
};

}  // namespace Platform::UI
