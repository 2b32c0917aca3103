/*
 * Tests and grows an axis-aligned box by way of its two corners. Queries derive the corners from
 * centre and half size, while growing to take in a point computes new corners and stores them back
 * through SetMinMax.
 */
#include "platform/math/Bounds.h"

#include "platform/math/Mathf.h"

namespace Platform {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // The half size comes first because the centre is built from it: 2 to 6 on an axis gives
    // extents 2, then centre 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes overlap only if their ranges meet on all three axes; touching faces count.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

// Two opposite corners are enough, since the box around both holds everything between them.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

// Each face moves by half the amount, so Expand(2) adds 1 to the half size and 2 to the size.
void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

// A point inside is its own closest point, so its distance is 0.
float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

}  // namespace Platform
