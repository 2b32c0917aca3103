/*
 * Exercises the float and integer vector types with small inputs whose results can be checked by
 * hand. Float vectors compare with a tolerance, so EXPECT_EQ on them absorbs rounding, while
 * integer vectors must match exactly to work as hash keys. Zero vectors and zero distances recur
 * throughout, as they are where a careless division would produce NaN. Apart from the SmoothDamp
 * loop and a few in-place edits, the checks are independent of one another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
using Platform::Vector3Int;
using Platform::Vector4;

TEST(Vector, LengthAndNormalisation) {
    EXPECT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_EQ(Vector3(1, 2, 2).sqrMagnitude(), 9.0f);
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector3(0, 0, 5).normalized(), Vector3::forward);
    // Too short to have a direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().x, 0.0f);
    // Compares the component, not the whole vector: the tolerant vector equality could accept an
    // unnormalised 1e-6 as zero and hide a failure.
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().x, 0.0f);
    Vector3 v(0, 10, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::up);
    EXPECT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
}

TEST(Vector, EqualityIsApproximate) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000001f, 2, 3));
    // Together with the line above this brackets the tolerance: a difference of about 1e-6 is
    // equal, 1e-4 is not.
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.0001f, 2, 3));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1, 2.001f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
}

TEST(Vector, ProductsAnglesAndProjections) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3(-2, 0, 0)), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of dividing by a zero
    // length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // The sign follows the cross product against the axis: right × forward points down, away from
    // up, so the angle is negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f);
    // In two dimensions counterclockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    // The length of the target must cancel out: 5/25 times (5, 0, 0) is (1, 0, 0).
    EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3(5, 0, 0)), Vector3::right);
    EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::right), Vector3::up);
    // v − 2(v·n)n with v·n = −1 flips only the part along the normal.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 2, 2)), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::Distance(Vector3::zero, Vector3(0, 3, 4)), 5.0f);
}

TEST(Vector, MovementAndClamping) {
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 0, 0));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30), b);
    // Start and target coincide, so the direction would be 0/0; the target must come back
    // unchanged.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1), b);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 4), 1), Vector2::up);
    // Scales the whole vector, 5 down to 2.5, so its direction is kept; shorter vectors pass
    // through untouched.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 10), Vector3(3, 4, 0));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(4, 2)), Vector2(4, 5));

    Vector3 position = a, velocity;
    // Velocity must persist between steps. 600 steps of 1/60 s cover 10 seconds, fifty times the
    // smoothing time, so the position should have settled on b within the equality tolerance.
    for (int i = 0; i < 600; ++i) position = Vector3::SmoothDamp(position, b, velocity, 0.2f, 1000, 1.0f / 60);
    EXPECT_EQ(position, b);
}

TEST(Vector, ConversionsIndexingAndOperators) {
    // These conversions are implicit: going up fills z with 0, and going down silently drops z.
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    Vector3 v(1, 2, 3);
    // Indexing yields a reference, so writing through it changes z. An index past the last
    // component throws instead of touching neighbouring memory.
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
    EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3::one, Vector3(1, 3, 5));
    EXPECT_EQ(-Vector2(1, 2) / 2.0f, Vector2(-0.5f, -1));
    v += Vector3::one;
    EXPECT_EQ(v, Vector3(2, 3, 10));
}

TEST(VectorInt, ExactArithmeticRoundingAndHashing) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    // Negative input tells floor from truncation: -0.5 gives -1, where a cast would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.5f)), Vector2Int(-1, 1));
    // Ties go to even, so 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.2f, 2)), Vector3Int(0, 2, 2));
    EXPECT_EQ(static_cast<Vector2>(Vector2Int(2, -3)), Vector2(2, -3));
    EXPECT_EQ(static_cast<Vector3>(Vector3Int(2, -3, 4)), Vector3(2, -3, 4));
    EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, 0), Vector3Int(2, 1, 0)), Vector3Int(2, 5, 0));
    std::unordered_set<Vector2Int> cells;
    // A 40 by 40 grid across all sign combinations. The set resolves hash collisions by equality,
    // so exactly 1600 entries means no two cells compare equal.
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y) cells.insert({x, y});
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_TRUE(cells.count(Vector2Int(-20, 19)));
    // The repeated cube merges, while the same numbers in reverse order stay a separate key.
    std::unordered_set<Vector3Int> cubes{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(cubes.size(), 2u);
}
