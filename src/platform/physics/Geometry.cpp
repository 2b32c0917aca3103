/*
 * Overlap tests for spheres and oriented boxes, built on distances and projections. Both sphere
 * tests compare squared distances, and the box test looks for an axis that separates the two
 * boxes. A small shared tolerance lets shapes that just touch count as overlapping despite
 * rounding.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform::PhysicsGeometry {

namespace {

// Added to a squared distance in the sphere tests, but to a projected length in BoxBox.
constexpr float Tolerance = 1e-5f;

}  // namespace

bool SphereSphere(const Vector3& c1, float r1, const Vector3& c2, float r2) {
    const Vector3 d = c1 - c2;
    const float r = r1 + r2;
    return Vector3::Dot(d, d) <= r * r + Tolerance;
}

bool SphereBox(const Vector3& sphereCenter, float radius, const Vector3& boxCenter, const Vector3& halfExtents,
               const Quaternion& rotation) {
    // Into the box's frame, then the closest point of the box.
    const Vector3 local = Quaternion::Inverse(rotation) * (sphereCenter - boxCenter);
    const Vector3 closest(std::clamp(local.x, -halfExtents.x, halfExtents.x),
                          std::clamp(local.y, -halfExtents.y, halfExtents.y),
                          std::clamp(local.z, -halfExtents.z, halfExtents.z));
    // Zero when the sphere's centre is inside the box, so that case overlaps. With half extents of
    // 1 and a local centre of (3, 0.5, 0), the closest point is (1, 0.5, 0) and a radius of 2 just
    // touches.
    const Vector3 d = local - closest;
    return Vector3::Dot(d, d) <= radius * radius + Tolerance;
}

bool BoxBox(const Vector3& c1, const Vector3& h1, const Quaternion& r1, const Vector3& c2, const Vector3& h2,
            const Quaternion& r2) {
    // Separating axis test over the 3 + 3 face normals and their 9 cross products.
    const std::array<Vector3, 3> a{r1 * Vector3::right, r1 * Vector3::up, r1 * Vector3::forward};
    const std::array<Vector3, 3> b{r2 * Vector3::right, r2 * Vector3::up, r2 * Vector3::forward};
    const std::array<float, 3> ea{h1.x, h1.y, h1.z};
    const std::array<float, 3> eb{h2.x, h2.y, h2.z};
    const Vector3 t = c2 - c1;
    auto separated = [&](const Vector3& axis) {
        const float len2 = Vector3::Dot(axis, axis);
        if (len2 < 1e-10f) return false;  // parallel edges give no axis
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ea[i] * std::fabs(Vector3::Dot(a[i], axis));
            rb += eb[i] * std::fabs(Vector3::Dot(b[i], axis));
        }
        // The cross-product axes are not normalized, so both sides carry the axis length and the
        // tolerance is scaled to match. Two aligned boxes with half extents of 0.5 and centres 1
        // apart give 1 > 0.5 + 0.5 + tolerance, which is false: touching does not separate them.
        return std::fabs(Vector3::Dot(t, axis)) > ra + rb + Tolerance * std::sqrt(len2);
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a[i]) || separated(b[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(Vector3::Cross(a[i], b[j]))) return false;
        }
    }
    return true;
}

}  // namespace Platform::PhysicsGeometry
