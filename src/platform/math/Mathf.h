#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>

namespace Platform {

// Single-precision maths as the game's engine does it: every result is a float, library functions
// run in double and round once to float. Round uses round-half-to-even. The *ToInt conversions
// saturate at the int range and give 0 for NaN (never undefined).
class Mathf {
public:
    // The one way a float or double becomes an integer in this code base: truncates toward zero,
    // saturates at T's range (infinities included) and gives 0 for NaN, so it is never undefined.
    template <std::integral T = int>
    static constexpr T FloatToInt(double value) {
        if (value != value) return 0;
        // T's maximum plus one is a power of two, so it is exact as a double; so is T's minimum.
        constexpr double upperExclusive = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
        constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
        if (value >= upperExclusive) return std::numeric_limits<T>::max();
        if (value <= lowest) return std::numeric_limits<T>::min();
        return static_cast<T>(value);
    }

    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a subnormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Abs(float f);
    static int Abs(int value);  // INT_MIN gives INT_MAX
    static float Min(float a, float b);
    static float Min(std::initializer_list<float> values);  // 0 when empty
    static int Min(int a, int b);
    static float Max(float a, float b);
    static float Max(std::initializer_list<float> values);  // 0 when empty
    static int Max(int a, int b);
    static float Floor(float f);
    static float Ceil(float f);
    static float Round(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float LerpAngle(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Shortest signed difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    static float SmoothStep(float from, float to, float t);
    // A critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static bool IsPowerOfTwo(int value);
    // 0 above 2^30, where no int power of two is large enough.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
};

}  // namespace Platform
