/*
 * Computes lengths, angles, blends and limits for 2D vectors on top of Mathf. Limits are compared
 * as squared lengths, so a root is taken only once a vector must be rescaled.
 */
#include "platform/math/Vector2.h"

#include "platform/math/Mathf.h"

namespace Platform {

float Vector2::magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return m > kEpsilon ? *this / m : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqrDistance = to.sqrMagnitude();
    // Squaring would hide a negative step, so its sign is tested first; such a step moves away
    // from target. The zero test also guards the division below.
    if (sqrDistance == 0 || (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0;
    // Rounding can carry the cosine just outside [-1, 1], where Acos would give NaN.
    return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // From right to up the cross product is 1, giving 90; the reverse gives -90. A zero cross
    // product counts as positive, so exactly opposite vectors give 180.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqr = vector.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return vector;
    return vector / Mathf::Sqrt(sqr) * maxLength;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

// Expects a unit normal: (1, -1) against (0, 1) gives (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) { return direction - 2.0f * Dot(normal, direction) * normal; }

}  // namespace Platform
