#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

// Eases an object's local position towards a target each frame, faster the farther it is (a spring
// of the given strength, on the unscaled frame time so that a paused game still scrolls). It stops
// on the target.
class SpringPanel : public Component {
public:
    Vector3 Target;
    float Strength = 10.0f;

    // Starts (or redirects) the movement of `object`; nothing without an object.
    static SpringPanel* Begin(GameObject* object, const Vector3& localTarget, float strength);

    void Update() override;
};

}  // namespace Platform::UI
