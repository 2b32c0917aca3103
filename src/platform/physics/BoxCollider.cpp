#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/Geometry.h"

namespace Platform {

Vector3 BoxCollider::WorldCenter() const { return GetTransform()->TransformPoint(center); }

Vector3 BoxCollider::WorldHalfExtents() const {
    const Vector3 s = GetTransform()->LossyScale();
    return Vector3(std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)) * 0.5f;
}

Quaternion BoxCollider::WorldRotation() const { return GetTransform()->Rotation(); }

bool BoxCollider::OverlapsSphere(const Vector3& c, float r) const {
    return PhysicsGeometry::SphereBox(c, r, WorldCenter(), WorldHalfExtents(), WorldRotation());
}

bool BoxCollider::OverlapsBox(const Vector3& c, const Vector3& halfExtents, const Quaternion& orientation) const {
    return PhysicsGeometry::BoxBox(WorldCenter(), WorldHalfExtents(), WorldRotation(), c, halfExtents, orientation);
}

}  // namespace Platform
