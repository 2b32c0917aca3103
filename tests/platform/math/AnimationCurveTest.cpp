/*
 * Checks AnimationCurve from the outside: curves are built from factories, key lists or single
 * edits, then sampled with Evaluate or read back by index. Sampling depends on the keys being
 * sorted by time with no two sharing one, so editing and evaluation are tested separately. Each
 * test builds its own curves and shares no state.
 */
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Platform::AnimationCurve;
using Platform::Keyframe;
using Platform::WrapMode;

TEST(AnimationCurve, FactoriesEvaluateAndClampOutsideTheKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
    struct Case {
        const AnimationCurve& curve;
        // On the ease curve 0.25 gives 3·0.0625 − 2·0.015625 = 0.15625, and 0.75 mirrors it to
        // 0.84375.
        float time, value;
    } cases[] = {
        {linear, 1, 5},     {linear, 0.5f, 2.5f}, {linear, -1, 0},    {linear, 5, 10},
        {ease, 0.5f, 0.5f}, {ease, 0.25f, 0.15625f}, {ease, 0.75f, 0.84375f}, {constant, 0.3f, 7},
        {constant, 9, 7},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.value) << c.time;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(3, 4)}.Evaluate(-10), 4.0f);
    // Both keys fall on time 1, so only one survives.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
    EXPECT_EQ(linear.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurve, HermiteUsesTangentsAndInfiniteTangentsStep) {
    const AnimationCurve straight{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.3f), 0.3f);
    // Outgoing slope 4 and incoming slope 4 between two zero values give +0.375 at 0.25 and −0.375
    // at 0.75.
    const AnimationCurve overshoot{Keyframe(0, 0, 0, 4), Keyframe(1, 0, 4, 0)};
    EXPECT_GT(overshoot.Evaluate(0.25f), 0.0f);
    EXPECT_LT(overshoot.Evaluate(0.75f), 0.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1), -1);
    EXPECT_EQ(curve.length(), 3);
    // Moving time 0 to 3 re-sorts the keys to 1, 2, 3, so the returned index is the new one.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve[2].value, 30.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), 0);  // time taken: unchanged
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(7, Keyframe(9, 9)), -1);
    curve.RemoveKey(0);
    curve.RemoveKey(42);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
    // For a repeated time the key listed first wins: value 1 stays at time 5, value 3 is dropped.
    const AnimationCurve unsorted{Keyframe(5, 1), Keyframe(1, 2), Keyframe(5, 3)};
    ASSERT_EQ(unsorted.length(), 2);
    EXPECT_EQ(unsorted[0].time, 1.0f);
    EXPECT_EQ(unsorted[1].value, 1.0f);
}

TEST(AnimationCurve, WrapModesRepeatOrMirrorTheKeyedRange) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.25f);
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.75f);
    // The two ends wrap independently: the loop maps -0.25 to 0.75, where ping-pong would give
    // 0.25.
    curve.preWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.25f), 0.75f);
}
