/*
 * Places a local sphere in the world through its transform and answers the collider queries with
 * it. Centre and radius are worked out anew on each call, so a moved or scaled object needs no
 * update step. Overlaps go to the PhysicsGeometry tests, while the ray cast is solved here.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/Geometry.h"

namespace Platform {

Vector3 SphereCollider::WorldCenter() const { return GetTransform()->TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    const Vector3 s = GetTransform()->LossyScale();
    // The absolute values keep a mirrored scale from giving a negative radius: 0.5 under a scale
    // of (1, -3, 2) becomes 1.5.
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::OverlapsSphere(const Vector3& c, float r) const {
    return PhysicsGeometry::SphereSphere(WorldCenter(), WorldRadius(), c, r);
}

bool SphereCollider::OverlapsBox(const Vector3& c, const Vector3& halfExtents, const Quaternion& orientation) const {
    return PhysicsGeometry::SphereBox(WorldCenter(), WorldRadius(), c, halfExtents, orientation);
}

bool SphereCollider::Raycast(const Ray& ray, float& distance) const {
    const Vector3 toCenter = WorldCenter() - ray.origin;
    const float r = WorldRadius();
    const float along = Vector3::Dot(toCenter, ray.direction);
    // Squared distance from the centre to the ray's line, which holds only for a direction of unit
    // length.
    const float closest = toCenter.sqrMagnitude() - along * along;
    if (closest > r * r) return false;
    const float half = std::sqrt(r * r - closest);
    const float enter = along - half;
    const float exit = along + half;
    if (exit < 0.0f) return false;
    // A centre 5 ahead with radius 1 gives 5 - 1 = 4. From inside, enter is negative and the
    // distance becomes 0; a sphere wholly behind was rejected by exit.
    distance = enter > 0.0f ? enter : 0.0f;
    return true;
}

}  // namespace Platform
