/*
 * Pins down the numeric contract of Mathf, mostly through tables of inputs and expected results
 * run in a loop. The edge cases matter most: ties, NaN, infinities, values outside the integer
 * range, empty ranges and zero time steps must give defined results. Failure messages in the loops
 * stream the input so the failing row can be found. The SmoothDamp test is the stateful one, since
 * its velocity is passed back in on every call.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

using Platform::Mathf;

// Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Values beyond int
// saturate, because a plain cast of 1e20f to int is undefined behaviour.
TEST(Mathf, RoundsHalfToEvenAndConvertsWithoutUndefinedCasts) {
    struct Case {
        float value;
        float round;
        int roundToInt, floorToInt, ceilToInt;
    } cases[] = {
        {0.5f, 0, 0, 0, 1},     {1.5f, 2, 2, 1, 2},      {2.5f, 2, 2, 2, 3},   {-0.5f, -0.0f, 0, -1, 0},
        {-1.5f, -2, -2, -2, -1}, {-2.5f, -2, -2, -3, -2}, {2.6f, 3, 3, 2, 3},   {-2.4f, -2, -2, -3, -2},
        {1e20f, 1e20f, INT_MAX, INT_MAX, INT_MAX},       {-1e20f, -1e20f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        // Comparison with == treats -0.0f and 0.0f as equal, so the sign of a zero result is not
        // checked here.
        EXPECT_EQ(Mathf::Round(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.roundToInt) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floorToInt) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceilToInt) << c.value;
    }
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
    // The magnitude of INT_MIN is one more than INT_MAX, so plain negation would overflow.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
}

TEST(Mathf, FloatToIntTruncatesSaturatesAndReadsNaNAsZero) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Each row is converted to three target types, since the same input can fit one and saturate
    // another: 2147483648.0 clamps for int but is exact for int64 and uint32. Negative inputs
    // become 0 for the unsigned target.
    struct Case {
        double value;
        int asInt;
        std::int64_t asInt64;
        std::uint32_t asUInt32;
    } cases[] = {
        {0.0, 0, 0, 0u},
        {2.9, 2, 2, 2u},
        {-2.9, -2, -2, 0u},
        {-0.5, 0, 0, 0u},
        {2147483647.0, INT_MAX, 2147483647, 2147483647u},
        {2147483647.9, INT_MAX, 2147483647, 2147483647u},
        {2147483648.0, INT_MAX, 2147483648LL, 2147483648u},
        {-2147483648.0, INT_MIN, -2147483648LL, 0u},
        {-2147483649.0, INT_MIN, -2147483649LL, 0u},
        {4294967296.0, INT_MAX, 4294967296LL, UINT32_MAX},
        {1e300, INT_MAX, INT64_MAX, UINT32_MAX},
        {9223372036854775808.0, INT_MAX, INT64_MAX, UINT32_MAX},
        {-9223372036854775808.0, INT_MIN, INT64_MIN, 0u},
        {inf, INT_MAX, INT64_MAX, UINT32_MAX},
        {-inf, INT_MIN, INT64_MIN, 0u},
        {nan, 0, 0, 0u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::FloatToInt(c.value), c.asInt) << c.value;
        EXPECT_EQ(Mathf::FloatToInt<std::int64_t>(c.value), c.asInt64) << c.value;
        EXPECT_EQ(Mathf::FloatToInt<std::uint32_t>(c.value), c.asUInt32) << c.value;
    }
    EXPECT_EQ(Mathf::FloatToInt(3.99f), 3);
    // Forces evaluation at compile time, where an undefined conversion would be a compile error.
    static_assert(Mathf::FloatToInt(-7.5) == -7);
}

TEST(Mathf, ConstantsAndSinglePrecisionResults) {
    EXPECT_EQ(Mathf::PI, 3.14159274f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Only the smallest positive float halves to zero, so this fixes Epsilon as the smallest
    // denormal, not the spacing of floats around 1.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_EQ(Mathf::Sqrt(2.0f), static_cast<float>(std::sqrt(2.0)));
    EXPECT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    EXPECT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
    // An empty list gives 0 rather than reading a first element that isn't there.
    EXPECT_EQ(Mathf::Min({}), 0.0f);
}

TEST(Mathf, InterpolationAndClamping) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 2), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // An empty range would divide by zero; 0 is the agreed answer.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // 0.25 eases to 0.15625, which is then scaled by the range of 10.
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    // A purely relative tolerance would shrink to nothing near zero, so an absolute floor is
    // needed for this to hold.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
}

TEST(Mathf, WrappingAndAngles) {
    struct Case {
        float a, b, repeat, pingPong;
    } cases[] = {{7, 3, 1, 1}, {-1, 3, 2, 1}, {1.5f, 2, 1.5f, 1.5f}, {5, 2, 1, 1}, {3, 2, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.repeat) << c.a << " " << c.b;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.pingPong) << c.a << " " << c.b;
    }
    EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    // A half turn is ambiguous; the positive side is chosen.
    EXPECT_EQ(Mathf::DeltaAngle(0, 540), 180.0f);
    // The result is the start plus a signed delta, 350 + 10, and is not wrapped back into 0 to
    // 360.
    EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // When the step covers the whole 20 degree gap the target comes back as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0, velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        // Velocity is both input and output, so the same variable must be carried from frame to
        // frame. 300 frames of 1/60 s make 5 seconds, many times the 0.3 s smoothing time.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    value = 0, velocity = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 1000, velocity, 0.1f, 5.0f, 0.1f);
        // At speed 5 a step of 0.1 s may cover at most 0.5; the small extra allows for float
        // rounding.
        EXPECT_LE(value - before, 5.0f * 0.1f + 1e-4f);
    }
    velocity = 3;
    // With no time elapsed the value must stay put even though velocity is 3, and a NaN from
    // dividing by the zero step would fail this comparison.
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.2f, Mathf::Infinity, 0), 5.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        // 6 lies midway between 4 and 8 and goes up, while 5 goes down to 4. Above 1 << 30 the
        // next power does not fit in int, so the result is 0, as it is for negative input.
        bool isPower;
    } cases[] = {{0, 0, 0, false}, {1, 1, 1, true}, {5, 8, 4, false}, {6, 8, 8, false}, {8, 8, 8, true},
                 {1 << 30, 1 << 30, 1 << 30, true}, {(1 << 30) + 1, 0, 1 << 30, false}, {-4, 0, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}
