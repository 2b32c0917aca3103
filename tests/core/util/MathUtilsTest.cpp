/*
 * Checks curve, interpolation, distance, screen and scatter arithmetic against values worked out
 * by hand. Most calls are pure functions, but two kinds depend on shared state: the resolution
 * multiplier is kept after its first use, and the scatter functions draw from the global CVRandom.
 * The fixture seeds that generator before a test and releases the kept values afterwards. The arc
 * flight is a task that the test advances itself by passing time steps to MoveNext.
 */
#include "core/util/MathUtil.h"
#include "core/util/MathUtils.h"

#include "core/util/CVRandom.h"
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Corvane::Utils::MathUtils;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;

namespace {

class MathUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(1000); }
    void TearDown() override {
        MathUtils::Release();
        Platform::DeviceInfo::Release();
    }
};

// Height is ignored, because scattering moves a point only in the x-z plane.
float HorizontalDistance(Vector3 a, Vector3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }

} // namespace

TEST_F(MathUtilsTest, QuadraticCurveAndArcFlight) {
    // Halfway along, the weights of the three points are 0.25, 0.5 and 0.25, so x = 0.25 * 4 = 1
    // and y = 0.5 * 2 = 1.
    const Vector3 p = MathUtils::GetQuadraticCoordinates(0.5f, {0, 0, 0}, {0, 2, 0}, {4, 0, 0});
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    // The midpoint of the two ends is (2, 1, 1), and the height of 3 is added to its y.
    const Vector3 mid = MathUtils::ArcMidPosition({0, 1, 0}, {4, 1, 2}, 3.0f);
    EXPECT_EQ(mid, Vector3(2, 4, 1));

    std::vector<float> shares;
    std::vector<Vector3> positions;
    auto task = MathUtils::RunArcAnimation([&](Vector3 v) { positions.push_back(v); }, {0, 0, 0}, {1, 2, 0}, {2, 0, 0},
                                           1.0f,
                                           [&](float share) {
                                               // The share is returned unchanged, so the flight
                                               // runs evenly while the callback records it.
                                               shares.push_back(share);
                                               return share;
                                           },
                                           false);
    int steps = 0;
    while (task.MoveNext(0.3f, 99.0f)) ++steps;
    // Steps of 0.3 reach 0.9 after three calls, so a fourth is needed, and its share of 1.2 is
    // passed on without being cut to 1. Had the unscaled 99 been used, one step would have ended
    // the flight.
    EXPECT_EQ(steps, 4);
    ASSERT_EQ(shares.size(), 4u);
    const float expected[] = {0.3f, 0.6f, 0.9f, 1.2f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shares[i], expected[i], 1e-6f);
    EXPECT_EQ(positions.size(), 4u);
    EXPECT_FALSE(task.MoveNext(0.3f, 0.3f));
    EXPECT_THROW(task.Reset(), std::logic_error);

    // Unscaled time drives a flight that ignores the time scale.
    auto unscaled = MathUtils::RunArcAnimation(nullptr, {}, {}, {}, 1.0f, [](float s) { return s; }, true);
    steps = 0;
    while (unscaled.MoveNext(0.0f, 0.5f)) ++steps;
    // The scaled step is zero here, so only the unscaled 0.5 can end the one-second flight, after
    // two steps. The missing position callback must be tolerated.
    EXPECT_EQ(steps, 2);
}

TEST_F(MathUtilsTest, ResolutionMultiplier) {
    EXPECT_EQ(MathUtils::ResolutionMultiplierFor({1920, 1080}), 0.0f);
    // The results fit (16/9 - width/height) / (16/9 - 4/3): 0 at 16:9, about 1 at 4:3 and negative
    // on wider screens. For 2436 x 1125 that is (1.778 - 2.165) / 0.444 = -0.872. The value here
    // is the float just below 1 and is compared exactly. A height of zero gives 0 instead of a
    // division.
    EXPECT_EQ(MathUtils::ResolutionMultiplierFor({1024, 768}), 0.99999994f);
    EXPECT_NEAR(MathUtils::ResolutionMultiplierFor({2436, 1125}), -0.872f, 0.001f);
    EXPECT_EQ(MathUtils::ResolutionMultiplierFor({1920, 0}), 0.0f);

    Platform::DeviceInfo::SetScreenSize(1024, 768);
    EXPECT_EQ(MathUtils::GetCurrentResolution(), Vector2(1024, 768));
    EXPECT_EQ(MathUtils::ResolutionMultiplier(), 0.99999994f);
    Platform::DeviceInfo::SetScreenSize(1920, 1080); // computed once per run
    EXPECT_EQ(MathUtils::ResolutionMultiplier(), 0.99999994f);
}

TEST_F(MathUtilsTest, Interpolations) {
    // The plain forms limit the share to 0..1 and the Unclamped ones let it run on. InverseLerp
    // also accepts a falling range: (3.5 - 4) / (2 - 4) = 0.25. SmoothStep uses 3t² - 2t³, so t =
    // 0.25 gives 0.15625 of the way, and an unclamped t = 2 gives 12 - 16 = -4, hence -40.
    const struct {
        float actual, expected;
    } cases[] = {
        {MathUtils::Lerp(2, 4, 1.5f), 4},
        {MathUtils::Lerp(2, 4, -1), 2},
        {MathUtils::Lerp(2, 4, 0.25f), 2.5f},
        {MathUtils::LerpUnclamped(2, 4, 1.5f), 5},
        {MathUtils::InverseLerp(4, 2, 1), 1},
        {MathUtils::InverseLerp(4, 2, 5), 0},
        {MathUtils::InverseLerp(2, 4, 5), 1},
        {MathUtils::InverseLerp(2, 4, 1), 0},
        {MathUtils::InverseLerp(2, 4, 3), 0.5f},
        {MathUtils::InverseLerp(4, 2, 3.5f), 0.25f},
        {MathUtils::InverseLerp(3, 3, 3), 0},
        {MathUtils::InverseLerpUnclamped(2, 4, 6), 2},
        {MathUtils::SmoothStep(0, 10, 0.5f), 5},
        {MathUtils::SmoothStep(0, 10, 0.25f), 1.5625f},
        {MathUtils::SmoothStep(0, 10, 2), 10},
        {MathUtils::SmoothStepUnclamped(0, 10, 2), -40},
        {MathUtils::SuperLerp(0, 10, 100, 200, 250), 10},
        {MathUtils::SuperLerp(0, 10, 200, 100, 150), 5},
        {MathUtils::SuperLerp(0, 10, 100, 200, 50), 0},
        // An empty source range gives `from` where the plain formula divides zero by zero: docs/status.md "Changed behaviours",
        // the row "`MathUtils::SuperLerp` over an empty source range".
        {MathUtils::SuperLerp(0, 10, 100, 100, 100), 0},
        {MathUtils::SuperLerpUnclamped(0, 10, 100, 200, 250), 15},
        {Corvane::Gameplay::Utils::MathUtil::Normalize(15, 20, 10), 0.5f},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].actual, cases[i].expected) << "case " << i;

    EXPECT_EQ(MathUtils::ColorLerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(MathUtils::ColorLerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f), Color(1, 1, 1, 1));
    EXPECT_EQ(MathUtils::Vector2Lerp({0, 0}, {2, 4}, -1), Vector2(0, 0));
    EXPECT_EQ(MathUtils::Vector3Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(MathUtils::Vector4Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 3), Vector4(2, 4, 6, 8));
    EXPECT_EQ(MathUtils::Vector3LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));
}

TEST_F(MathUtilsTest, SquaredDistanceTests) {
    const Vector3 o(0, 0, 0), three(3, 0, 0);
    // A distance equal to the limit is neither greater nor lesser; only LesserEqualThan accepts
    // it. The combined test leaves out both of its limits.
    EXPECT_FALSE(MathUtils::VectorDistanceGreaterThan(o, three, 3));
    EXPECT_TRUE(MathUtils::VectorDistanceGreaterThan(o, three, 2.9f));
    EXPECT_FALSE(MathUtils::VectorDistanceLesserThan(o, three, 3));
    EXPECT_TRUE(MathUtils::VectorDistanceLesserEqualThan(o, three, 3));
    EXPECT_TRUE(MathUtils::VectorDistanceLesserEqualThan(o, Vector3(0.1f * 30, 0, 0), 3));
    EXPECT_FALSE(MathUtils::VectorDistanceLesserEqualThan(o, three, 2.99f));
    EXPECT_FALSE(MathUtils::VectorDistanceGreaterThanAndLesserThan(o, three, 3, 4));
    EXPECT_FALSE(MathUtils::VectorDistanceGreaterThanAndLesserThan(o, three, 2, 3));
    EXPECT_TRUE(MathUtils::VectorDistanceGreaterThanAndLesserThan(o, three, 2, 4));
    // The tolerance applies to squared distances. The plain difference of 0.1 would pass with 0.6
    // too, but the squared one is 0.61 and does not.
    EXPECT_TRUE(MathUtils::VectorDistanceEquals(o, three, 3.1f, 0.7f));  // |9 - 9.61| < 0.7
    EXPECT_FALSE(MathUtils::VectorDistanceEquals(o, three, 3.1f, 0.6f));
    EXPECT_EQ(MathUtils::MinComponent({3, -1, 2}), -1);
    EXPECT_EQ(MathUtils::MaxComponent({3, -1, 2}), 3);
    EXPECT_EQ(MathUtils::Flat, Vector3(1, 0, 1));
}

TEST_F(MathUtilsTest, ScatteredPositionsUseTheSharedGenerator) {
    const Vector3 p(5, 2, -1);
    for (int i = 0; i < 200; ++i) {
        const Vector3 q = MathUtils::GetScatteredPositionAround(p, 3);
        ASSERT_EQ(q.y, p.y);
        ASSERT_NEAR(HorizontalDistance(p, q), 3.0f, 1e-4f);
    }
    // Two draws per scattered position, one per cone position.
    auto& global = Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom();
    // A second generator with the same seed replays the draws that the calls below should make. If
    // a function drew more or fewer numbers, the two would be out of step and the Next comparison
    // would fail.
    Corvane::Gameplay::Wrappers::CVRandom mirror(77);
    global.SetSeed(77);
    MathUtils::GetScatteredPositionAround(p, 1);
    mirror.One();
    mirror.One();
    const Vector3 cone = MathUtils::GetScatteredPositionCone(Vector3::forward, Vector3(10, 0, 0), Vector3::zero, 30, 4);
    const float turn = mirror.OneSigned() * 30;
    EXPECT_EQ(global.Next(), mirror.Next());
    EXPECT_NEAR(cone.magnitude(), 4.0f, 1e-4f);
    // Angle has no sign, while the drawn turn may go either way, hence the absolute value.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), cone), std::fabs(turn), 0.01f);
    EXPECT_NEAR(cone.y, 0.0f, 1e-5f);
    // Target at the origin: the forward direction is used.
    const Vector3 ahead = MathUtils::GetScatteredPositionCone(Vector3::forward, Vector3::zero, Vector3::zero, 0, 2);
    // With a spread of 0 the draw has no effect, so the result is exactly forward times the
    // distance of 2.
    EXPECT_EQ(ahead, Vector3(0, 0, 2));
}
