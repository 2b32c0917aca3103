/*
 * Converts points between world, viewport and screen space, builds rays from screen positions and
 * tests whether a renderer's position is in view. The object's transform supplies the view, while
 * DeviceInfo's screen size and rect supply the pixel area. World to screen and back run through
 * viewport space, so the projection formulas live in one pair of inverse methods and the rect
 * handling in another. Nothing is cached, so each call uses the current transform and settings.
 */
#include "platform/camera/Camera.h"

#include <cmath>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Renderer.h"

namespace Platform {

namespace {

constexpr float DegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace

float Camera::PixelWidth() const { return static_cast<float>(DeviceInfo::screenWidth()) * rect.width; }
float Camera::PixelHeight() const { return static_cast<float>(DeviceInfo::screenHeight()) * rect.height; }

float Camera::Aspect() const {
    const float h = PixelHeight();
    // A rectangle without height would divide by zero, so it counts as square.
    return h > 0.0f ? PixelWidth() / h : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = GetGameObject()->GetTransform();
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = halfH * Aspect();
        return Vector3(0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z);
    }
    // Half the view's height at distance 1. A field of view of 90 gives 1, so a point 1 up and 2
    // ahead lands at y = 0.5 + 0.5 * 1 / 2 = 0.75.
    const float halfH = std::tan(fieldOfView * 0.5f * DegToRad);
    const float halfW = halfH * Aspect();
    // A point behind the camera projects mirrored, as the engine's does; z tells the two apart.
    const float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
    // The divisor is kept away from zero for points level with the camera, but the returned z is
    // the true depth.
    return Vector3(0.5f + 0.5f * local.x / (z * halfW), 0.5f + 0.5f * local.y / (z * halfH), local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = GetGameObject()->GetTransform();
    Vector3 local;
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = halfH * Aspect();
        local = Vector3((viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z);
    } else {
        const float halfH = std::tan(fieldOfView * 0.5f * DegToRad);
        const float halfW = halfH * Aspect();
        // The view widens with depth, so x and y scale with viewport.z. At z = 0 each viewport
        // point collapses onto the camera's position.
        local = Vector3((viewport.x - 0.5f) * 2.0f * halfW * viewport.z, (viewport.y - 0.5f) * 2.0f * halfH * viewport.z,
                        viewport.z);
    }
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Vector3((rect.x + viewport.x * rect.width) * static_cast<float>(DeviceInfo::screenWidth()),
                   (rect.y + viewport.y * rect.height) * static_cast<float>(DeviceInfo::screenHeight()), viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const float w = PixelWidth();
    const float h = PixelHeight();
    const float px = rect.x * static_cast<float>(DeviceInfo::screenWidth());
    const float py = rect.y * static_cast<float>(DeviceInfo::screenHeight());
    // With a 1280 wide screen and a rect from x 0.5 with width 0.5, both px and w are 640, so
    // pixel 960 becomes 0.5. An empty rectangle gives 0 instead of dividing by zero.
    return Vector3(w > 0.0f ? (screen.x - px) / w : 0.0f, h > 0.0f ? (screen.y - py) / h : 0.0f, screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& t = GetGameObject()->GetTransform();
    if (orthographic) {
        // Orthographic rays are parallel and start on the near plane; the z passed in is ignored.
        const Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
        return Ray(origin, t.Forward());
    }
    // Any positive depth gives the same direction, so 1 serves. This ray starts at the camera
    // itself, not at the near plane.
    const Vector3 through = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 1.0f));
    return Ray(t.Position(), through - t.Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::Sees(const Renderer& renderer) const {
    const GameObject* go = renderer.GetGameObject();
    if (go == nullptr || !renderer.IsVisible() || !go->ActiveInHierarchy()) return false;
    if (!LayerMask(cullingMask).Contains(go->Layer())) return false;
    const Vector3 v = WorldToViewportPoint(go->GetTransform().Position());
    // With a positive near plane, the depth test also rejects points behind the camera, whose
    // mirrored x and y may well fall within 0..1.
    return v.z >= nearClipPlane && v.z <= farClipPlane && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

}  // namespace Platform
