/*
 * Places an oriented box in the world from its transform and answers sphere, box and ray queries
 * against it. Centre, half extents and rotation are worked out anew on each call, so a query
 * follows the transform as it stands. The overlap tests pass them to PhysicsGeometry, while the
 * ray test is done here.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Transform.h"
#include "platform/physics/Geometry.h"

namespace Platform {

Vector3 BoxCollider::WorldCenter() const { return GetTransform()->TransformPoint(center); }

Vector3 BoxCollider::WorldHalfExtents() const {
    const Vector3 s = GetTransform()->LossyScale();
    // The absolute value keeps extents from going negative under a mirrored scale: size 2 with
    // scale -3 gives 3.
    return Vector3(std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)) * 0.5f;
}

Quaternion BoxCollider::WorldRotation() const { return GetTransform()->Rotation(); }

bool BoxCollider::OverlapsSphere(const Vector3& c, float r) const {
    return PhysicsGeometry::SphereBox(c, r, WorldCenter(), WorldHalfExtents(), WorldRotation());
}

bool BoxCollider::OverlapsBox(const Vector3& c, const Vector3& halfExtents, const Quaternion& orientation) const {
    return PhysicsGeometry::BoxBox(WorldCenter(), WorldHalfExtents(), WorldRotation(), c, halfExtents, orientation);
}

bool BoxCollider::Raycast(const Ray& ray, float& distance) const {
    // Slabs in the box's own frame.
    const Quaternion inverse = Quaternion::Inverse(WorldRotation());
    const Vector3 origin = inverse * (ray.origin - WorldCenter());
    // Only rotated, not scaled or normalised, so the distance is counted in lengths of
    // ray.direction.
    const Vector3 direction = inverse * ray.direction;
    const Vector3 half = WorldHalfExtents();
    // Starting at 0 leaves out what lies behind the origin; a ray that starts inside the box
    // reports distance 0.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float h[3] = {half.x, half.y, half.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces cannot be divided by its direction; it misses
        // unless it starts between them, faces included.
        if (std::fabs(d[axis]) < 1e-8f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return false;
            continue;
        }
        float t1 = (-h[axis] - o[axis]) / d[axis];
        float t2 = (h[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        // The ray is inside the box only where all three intervals overlap. From x = -5 along +x
        // with half extent 1, this axis gives 4 to 6, so the hit is at 4 unless another axis
        // narrows it. On a miss, distance is left unwritten.
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

}  // namespace Platform
