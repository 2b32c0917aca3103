/*
 * Declares the stateless overlap tests for spheres and oriented boxes; centres share one frame,
 * and a box is given by its centre, half extents and rotation.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::PhysicsGeometry {

// Touching counts as overlapping in every test.
bool SphereSphere(const Vector3& c1, float r1, const Vector3& c2, float r2);
bool SphereBox(const Vector3& sphereCenter, float radius, const Vector3& boxCenter, const Vector3& halfExtents,
               const Quaternion& rotation);
bool BoxBox(const Vector3& c1, const Vector3& h1, const Quaternion& r1, const Vector3& c2, const Vector3& h2,
            const Quaternion& r2);

}  // namespace Platform::PhysicsGeometry
