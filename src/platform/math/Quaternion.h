#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

// A rotation. Angles are in degrees. Euler angles apply z, then x, then y (about fixed axes), so
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// == is true when the two rotate alike (dot product above 1 - 1e-6).
struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns forward onto `forward` with its up as close to `upwards` as it goes.
    // A zero forward gives identity; a forward parallel to `upwards` turns straight from forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Each component in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    Quaternion operator*(Quaternion rhs) const;
    Vector3 operator*(Vector3 point) const;
    bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - kEpsilon; }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace Platform
