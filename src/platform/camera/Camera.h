#pragma once

#include <memory>

#include "platform/math/Ray.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace Platform {

class Renderer;

// A view into the scene: perspective (field of view) or orthographic (half height), drawn into a
// normalised rectangle of the screen. Nothing is rendered; the conversions between world, viewport
// (0..1 across the camera's rectangle, z = distance along the view) and screen (pixels) are what the
// game uses to place interface widgets and to turn touches into rays.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    int cullingMask = -1;
    // Drawing order among cameras: a deeper camera draws over a shallower one.
    int depth = 0;

    // Width over height of the camera's part of the screen.
    float Aspect() const;
    float PixelWidth() const;
    float PixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Whether the renderer is drawn and its object sits on a layer the camera draws, in front of the
    // camera and inside its view (a point test at the renderer's position).
    bool Sees(const Renderer& renderer) const;

    // The game's main camera; empty until a scene names one (and again once it is destroyed).
    static Camera* Main() { return main_.Get(); }
    static void SetMain(Camera* camera) { main_ = camera; }

private:
    static inline ObjectRef<Camera> main_;
};

}  // namespace Platform
