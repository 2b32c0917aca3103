#pragma once

#include <initializer_list>
#include <limits>

namespace Platform {

// Single-precision maths as the game's engine does it: every result is a float, library functions
// run in double and round once to float. Round uses round-half-to-even. The *ToInt conversions
// saturate at the int range and give 0 for NaN (never undefined).
class Mathf {
public:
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
