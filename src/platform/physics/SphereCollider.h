#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class SphereCollider final : public Collider {
public:
    Vector3 center;     // local
    float radius = 0.5f;  // local; scaled by the largest axis of the world scale

    Vector3 WorldCenter() const;
    bool Raycast(const Ray& ray, float& distance) const override;
    float WorldRadius() const;

    bool OverlapsSphere(const Vector3& c, float r) const override;
    bool OverlapsBox(const Vector3& c, const Vector3& halfExtents, const Quaternion& orientation) const override;
};

}  // namespace Platform
