/*
 * Provides a small value type for 2D points and directions, passed by value throughout. Simple
 * arithmetic is constexpr and inline, and the compound operators are built on the binary ones, so
 * a change to those carries over. Equality is tolerant, which makes it unsuitable for ordering or
 * hashing.
 */
#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace Platform {

// A 2D vector of floats. == is approximate: true when the squared distance is below 1e-10.
struct Vector2 {
    // Used as the shortest length that normalized accepts and, squared, as the tolerance of ==.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of both lengths, not with a single length.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // The constants can only be declared here, because the type is incomplete inside its own body;
    // their values follow the class.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    float magnitude() const;
    // Overflows to infinity once a component passes about 1.8e19, and magnitude then does too.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero when too short to tell a direction.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) { x = newX, y = newY; }
    // 0 is x, 1 is y; any other index throws std::out_of_range.
    float& operator[](std::size_t index) { return index == 0 ? x : index == 1 ? y : Bad(); }
    // Casting away const reuses the bounds check above; the element is only read and returned by
    // value.
    float operator[](std::size_t index) const { return const_cast<Vector2&>(*this)[index]; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    // Multiplies component by component; Dot gives the scalar product.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
    // Doesn't check for zero, so callers such as normalized test the length first.
    constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Not transitive: points at x = 0, 0.000008 and 0.000016 equal their neighbours, but the outer
    // two differ. The infinity constants don't even equal themselves, because infinity minus
    // infinity is NaN.
    constexpr bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }

private:
    // The float& return type lets the call stand as the last arm of the conditional in operator[],
    // though it never returns.
    [[noreturn]] static float& Bad() { throw std::out_of_range("Vector2: index must be 0 or 1"); }
};

// Lets the scalar come first, as Reflect writes it.
constexpr Vector2 operator*(float d, Vector2 v) { return v * d; }

// Inline lets every source file that includes this header share one definition of each constant.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

}  // namespace Platform
