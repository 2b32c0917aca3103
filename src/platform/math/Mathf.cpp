/*
 * Implements the float and int maths helpers that the curve, bounds and colour code builds on.
 * Many functions rest on a few others: Clamp01 bounds the blend factors, Repeat does the wrapping
 * for angles and PingPong, and RoundHalfEven serves both rounding functions. Nothing here keeps
 * state; SmoothDamp hands its velocity back to the caller instead.
 */
#include "platform/math/Mathf.h"

#include <climits>
#include <cmath>

namespace Platform {
namespace {
// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. NaN and infinities
// come out as they went in.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

// This and the functions below compute in double and narrow once at the end, so a result can
// differ in its last bits from the float overload of the same function.
float Mathf::Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
float Mathf::Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
float Mathf::Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
float Mathf::Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
float Mathf::Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
float Mathf::Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
float Mathf::Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
float Mathf::Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
float Mathf::Pow(float f, float p) { return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p))); }
float Mathf::Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
float Mathf::Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
float Mathf::Log(float f, float base) {
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(base)));
}
float Mathf::Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int value) {
    if (value == INT_MIN) return INT_MAX;  // saturates rather than overflowing
    return value < 0 ? -value : value;
}
// The order of the arguments matters for NaN: the comparison is then false and b is returned,
// whichever of the two is NaN.
float Mathf::Min(float a, float b) { return a < b ? a : b; }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int Mathf::Max(int a, int b) { return a > b ? a : b; }

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list has no first element to start from, so the answer is 0.
    if (values.size() == 0) return 0;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
float Mathf::Round(float f) { return static_cast<float>(RoundHalfEven(static_cast<double>(f))); }
int Mathf::FloorToInt(float f) { return FloatToInt(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return FloatToInt(std::ceil(static_cast<double>(f))); }
int Mathf::RoundToInt(float f) { return FloatToInt(RoundHalfEven(static_cast<double>(f))); }
// Zero counts as positive, so the result is never 0.
float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// NaN fails both comparisons and is returned unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Turns the shorter way round. From 350 to 10 the difference wraps to 20, so t 0.5 gives 360; the
// result is not brought back into 0 to 360.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// An empty range would divide by zero, so it reports 0.
float Mathf::InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the motion exactly there instead of stepping past it. A
    // negative maxDelta never passes this test and moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Heads for current + delta, not for target, which may lie whole turns away. From 350 to 10
    // with a step of 5 this gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000. The Epsilon term takes
    // over close to zero, where a purely relative tolerance would shrink to nothing.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Floor rather than truncation makes negative input wrap upwards: Repeat(-1, 360) is 359. The
// clamp catches rounding errors, so the result can equal length itself.
float Mathf::Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

// Folds a double-length cycle at its middle: for length 2, an input of 2.5 gives 2 - 0.5 = 1.5.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Differences above half a turn become negative, so the result lies above -180 and up to 180;
    // exactly half a turn stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Bends t so that the blend starts and ends flat: 0.25 becomes about 0.156, while 0, 0.5 and 1
    // stay put.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Moves current towards target like a damped spring. The velocity is both input and output, so the
// caller has to keep one variable per smoothed value and pass it again on the next call.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    // Speed is limited by shortening the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows a change of 5. The working target then moves to match, while goal keeps the real one
    // for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        // The output now equals the goal, so the velocity ends at 0; the test on deltaTime avoids
        // 0 / 0.
        currentVelocity = deltaTime > 0.0f ? (output - goal) / deltaTime : 0.0f;
    }
    return output;
}

// value & (value - 1) clears the lowest set bit, which leaves 0 only when there was just one: 8 &
// 7 is 0, 12 & 11 is 8. Zero would pass that test, hence the check for a positive value.
bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return value < 0 ? 0 : value;
    if (value > (1 << 30)) return 0;  // no int power of two is that large
    // Subtracting 1 first keeps exact powers as they are. The shifts then copy the highest set bit
    // into every lower one: 9 becomes 8, then 15, and 16 is returned, while 8 becomes 7 and
    // returns to 8.
    unsigned v = static_cast<unsigned>(value - 1);
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return value < 0 ? 0 : value;
    const int next = NextPowerOfTwo(value);
    // NextPowerOfTwo reports 0 above the largest int power, which is then the closest one.
    if (next == 0) return 1 << 30;
    const int prev = next >> 1;
    // A tie goes up: 12 lies 4 from both 8 and 16 and gives 16. An exact power is its own next and
    // is returned unchanged.
    return value - prev < next - value ? prev : next;
}

}  // namespace Platform
