#pragma once

#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Platform::UI {

// A widget over a point of the world: the interface lays its widgets out in screen pixels, so a widget
// stands over a world point where the camera that draws the world shows it, at depth 0.
class WorldOverlay {
public:
    static Vector3 ScreenPointOver(const Camera& worldCamera, const Vector3& world);
    // Moves the widget there; nothing without a camera.
    static void Place(Transform& widget, const Camera* worldCamera, const Vector3& world);
};

}  // namespace Platform::UI
