/*
 * Tests rotations by what they do to vectors and by the angle between them, because one rotation
 * can be written as two quaternions of opposite sign and as many sets of Euler angles. Two local
 * helpers carry this out: one bounds the angle between two rotations, the other bounds the
 * distance between two vectors. Exact equality is kept for cases with a fixed answer, such as
 * identity for degenerate input.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using Platform::Quaternion;
using Platform::Vector3;

namespace {
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degrees = 0.01f) {
    const float angle = Quaternion::Angle(a, b);
    // A NaN angle fails this comparison and so falls through to the failure below.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    // Bounds the length of the difference, not each component, and a NaN component is reported as
    // a failure too.
    if ((a - b).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}
}  // namespace

TEST(Quaternion, RotatesVectorsAboutAxes) {
    EXPECT_TRUE(Near(Quaternion::identity * Vector3(1, 2, 3), Vector3(1, 2, 3)));
    // Fixes the handedness: a positive quarter turn about up takes forward to right. A flipped
    // sign convention would fail here and in the next two checks.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::right) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::forward) * Vector3::right, Vector3::up));
    // The axis need not have unit length.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::forward, Vector3::right));
    // A zero axis has no direction to normalise, so no rotation results.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity);
    const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_TRUE(SameRotation(quarter * quarter, Quaternion::AngleAxis(180, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(quarter) * quarter, Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(quarter) * Vector3::right, Vector3::forward));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    // In a product the rightmost rotation acts on the vector first, so this reads as Z by 60, then
    // X by 30, then Y by 45.
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                                Quaternion::AngleAxis(60, Vector3::forward);
    EXPECT_TRUE(SameRotation(q, composed));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
}

TEST(Quaternion, EulerAnglesRecoverTheRotationInZeroTo360) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so many angle triples
    // describe one rotation. That is why the loop compares rebuilt rotations rather than the
    // angles themselves.
    const Vector3 angles[] = {{30, 45, 60}, {-30, 0, 0}, {0, -90, 0}, {10, 200, 350}, {89, 10, 20},
                              {90, 30, 20}, {-90, 45, 0}, {0, 0, 0}, {180, 0, 0}, {45, 45, 45}};
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 e = q.eulerAngles();
        for (float c : {e.x, e.y, e.z}) {
            EXPECT_GE(c, 0.0f);
            // The upper bound is strict: adding 360 to a tiny negative float can round to exactly
            // 360, which must not be returned.
            EXPECT_LT(c, 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << a.x << " " << a.y << " " << a.z;
    }
    const Vector3 simple = Quaternion::Euler(-30, 20, 10).eulerAngles();
    // Away from the poles the angles themselves come back, with -30 reported as 330.
    EXPECT_TRUE(Near(simple, Vector3(330, 20, 10), 1e-3f));
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUpright) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Up and down are the hard directions: they are parallel to the default up vector, whose cross
    // product with them is zero and would give NaN if normalised.
    const Vector3 directions[] = {Vector3::right, Vector3::back, Vector3(1, 1, 1), Vector3(-3, 0.5f, 2), Vector3::up,
                                  Vector3::down};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_FALSE(std::isnan(q.w));
        EXPECT_TRUE(Near(q * Vector3::forward, d.normalized()));
        // Looking straight up or down leaves no upright orientation to check, so these directions
        // only have to face the right way.
        if (std::fabs(d.normalized().y) < 0.99f) {
            EXPECT_GT((q * Vector3::up).y, 0.0f);
            EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f);  // no roll
        }
    }
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(180, Vector3::up)));
    // Halfway along the arc, normalised linear blending agrees with Slerp by symmetry; at other
    // fractions the two may differ slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
    // Same rotation as b with every sign flipped. Blending towards it without correcting the sign
    // would go the long way round and end 135 degrees off in the opposite direction, not at 45.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(b, negated), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-2f);
    // A step larger than the remaining 90 degrees stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
}

TEST(Quaternion, FromToAndAngleAxisRoundTrip) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up));
    // Opposite vectors have a zero cross product and no unique axis, so only the rotated vector is
    // checked. The next line repeats this on another axis, where a single fixed fallback axis
    // might itself be parallel to the input.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left));
    float degrees = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 2, 3)).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 70.0f, 1e-3f);
    // The axis comes back with unit length, whatever length went in.
    EXPECT_TRUE(Near(axis, Vector3(1, 2, 3).normalized()));
}
