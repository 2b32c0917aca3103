/*
 * Builds, combines and blends rotations held as four floats, and converts them to and from
 * axis-angle pairs, Euler angles and direction vectors. The blends and the basis conversion finish
 * in Normalize, while products and Inverse return their raw result. Most trigonometry runs in
 * double and is cast to float at the end. Input without a usable direction or length, such as a
 * zero axis, falls back to identity instead of dividing by zero.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace Platform {
namespace {
// fmod keeps the sign of its input, so -30 stays -30 and becomes 330. A tiny negative angle ends
// up just below 360 in double and can round to 360.0f, so the last test turns that into 0 and
// keeps the range half-open.
float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    auto f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

// An orthonormal basis (columns right, up, forward) as a rotation.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch takes the root for a component known to be large and divides the others by it,
    // so s stays well away from zero. Here s is 4w: the identity basis has trace 3, so s is 4, w
    // is 1 and the rest are 0. The other branches do the same for x, y or z, whichever has the
    // largest diagonal entry.
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                                            static_cast<float>(qw)));
}
}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The right-hand factor acts first. eulerAngles undoes exactly this order, so the two must
    // change together.
    return AngleAxis(yDegrees, Vector3::up) * AngleAxis(xDegrees, Vector3::right) * AngleAxis(zDegrees, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero) return identity;
    // A quaternion stores half the angle: 90 degrees about up gives a half angle of 45, so y and w
    // are both about 0.7071.
    const double half = static_cast<double>(degrees) * (Mathf::PI / 180.0) * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    // f and r are perpendicular unit vectors, so their cross product already has unit length.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float dot = Vector3::Dot(a, b);
    if (dot < -1.0f + 1e-6f) {
        // Opposite: turn half way round any axis perpendicular to `a`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // When `a` lies along the right axis the first cross product vanishes, so up serves
        // instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // For an angle A between the vectors, c has length sin A and the last component is 1 + cos A.
    // That is the half-angle quaternion scaled by 2 cos(A/2), so normalising gives the rotation
    // without trigonometry. Near 180 degrees all four parts approach zero, which is why opposite
    // vectors are handled above.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + dot));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing the conjugate by the squared length also inverts quaternions that aren't unit
    // length: (0, 0, 0, 2) gives n = 4 and w = 0.5.
    const float n = Dot(q, q);
    if (n == 0) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float m = Mathf::Sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches a length of zero, not merely a short
    // quaternion.
    if (m < Mathf::Epsilon) return identity;
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = Dot(a, b);
    // Take the short way round.
    if (dot < 0) {
        // Negating all four components leaves the rotation unchanged, so only the path differs,
        // not the end point.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa, wb;
    // Close together, sin(theta) nears zero and the division below loses precision. Plain linear
    // weights are near enough at this size, a theta under about 1.8 degrees.
    if (dot > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(dot);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(Quaternion(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                                static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // The same sign flip as in SlerpUnclamped. Blending components and renormalising follows the
    // same arc, but not at constant speed.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    const float u = 1.0f - t;
    return Normalize(Quaternion(u * a.x + t * b.x, u * a.y + t * b.y, u * a.z + t * b.z, u * a.w + t * b.w));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    // A limit of 10 with 40 degrees to go gives t = 0.25; the cap at 1 prevents overshoot. A
    // negative limit gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as the same rotation, and the cap keeps rounding
    // from pushing Acos out of its domain. Angles below roughly 0.16 degrees come out as 0, at
    // which point RotateTowards returns its target.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries needed to undo y * x * z.
    const double r12 = 2.0 * (qy * qz - qw * qx);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const double sinX = std::clamp(-r12, -1.0, 1.0);
    const double toDegrees = 180.0 / 3.14159265358979323846;
    double ex, ey, ez;
    // The limit is reached at about 89.74 degrees of pitch. Beyond it both atan2 arguments in this
    // branch shrink towards zero and stop fixing y and z separately.
    if (std::fabs(sinX) < 0.99999) {
        ex = std::asin(sinX);
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        ex = sinX > 0 ? 3.14159265358979323846 / 2 : -3.14159265358979323846 / 2;
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        ez = 0;
    }
    return {Wrap360(ex * toDegrees), Wrap360(ey * toDegrees), Wrap360(ez * toDegrees)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const double w = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    degrees = static_cast<float>(2.0 * std::acos(w) * 180.0 / 3.14159265358979323846);
    const double s = std::sqrt(1.0 - w * w);
    // s is the sine of the half angle. Near zero there is no axis to recover, so right stands in
    // and the division is skipped.
    if (s < 1e-6) {
        axis = Vector3::right;
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

// Applies r first, then this rotation. The product isn't renormalised, so long chains drift from
// unit length by rounding.
Quaternion Quaternion::operator*(Quaternion r) const {
    return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
            w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
}

// Equals q * v * inverse(q) for a unit quaternion, using two cross products instead of a matrix.
// Any other length distorts the result.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u(x, y, z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + w * t + Vector3::Cross(u, t);
}

}  // namespace Platform
