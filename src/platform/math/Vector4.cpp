#include "platform/math/Vector4.h"

#include "platform/math/Mathf.h"

namespace Platform {

float Vector4::magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    const float m = magnitude();
    return m > kEpsilon ? *this / m : zero;
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace Platform
