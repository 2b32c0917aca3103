/*
 * Projects a world point through the world camera and moves a transform there; z is cleared so
 * that the point's distance from the camera does not shift the widget's depth.
 */
#include "platform/ui/WorldOverlay.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

Vector3 WorldOverlay::ScreenPointOver(const Camera& worldCamera, const Vector3& world) {
    Vector3 screen = worldCamera.WorldToScreenPoint(world);
    screen.z = 0.0f;
    return screen;
}

void WorldOverlay::Place(Transform& widget, const Camera* worldCamera, const Vector3& world) {
    if (worldCamera == nullptr) return;
    widget.SetPosition(ScreenPointOver(*worldCamera, world));
}

}  // namespace Platform::UI
