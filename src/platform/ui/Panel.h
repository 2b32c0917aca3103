#pragma once

#include "platform/engine/Component.h"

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

    // The nearest panel on the object or above it; nullptr when there is none.
    static Panel* Of(const GameObject* object);
    // Depth of that panel, 0 without one.
    static int DepthOf(const GameObject* object);
};

}  // namespace Platform::UI
