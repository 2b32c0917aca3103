#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Platform {

// A shape the physics queries can find. It takes part while it is enabled on an active object; its
// layer is its object's layer.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    int Layer() const;

    virtual bool OverlapsSphere(const Vector3& center, float radius) const = 0;
    virtual bool OverlapsBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation) const = 0;
    // Where the ray first enters the shape (distance along it); false when it misses. A ray that
    // starts inside hits at distance 0.
    virtual bool Raycast(const Ray& ray, float& distance) const {
        (void)ray;
        (void)distance;
        return false;
    }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
};

}  // namespace Platform
