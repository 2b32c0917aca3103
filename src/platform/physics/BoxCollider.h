#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// An oriented box: the transform's rotation, its size scaled by the world scale.
class BoxCollider final : public Collider {
public:
    Vector3 center;                       // local
    Vector3 size = Vector3(1, 1, 1);      // local

    Vector3 WorldCenter() const;
    bool Raycast(const Ray& ray, float& distance) const override;
    Vector3 WorldHalfExtents() const;
    Quaternion WorldRotation() const;

    bool OverlapsSphere(const Vector3& c, float r) const override;
    bool OverlapsBox(const Vector3& c, const Vector3& halfExtents, const Quaternion& orientation) const override;
};

}  // namespace Platform
