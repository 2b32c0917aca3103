/*
 * Checks that equal seeds give equal sequences and that results stay in range and are evenly
 * spread. Generators compared with each other must make the same calls in the same order, as every
 * draw advances their state.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::Random;

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Random a(42), b(42), c(43);
    std::vector<int> counts(5, 0);
    bool differs = false;
    for (int i = 0; i < 5000; ++i) {
        const int x = a.Next(5);
        EXPECT_EQ(x, b.Next(5));
        differs = differs || x != c.Next(5);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 5);
        ++counts[static_cast<std::size_t>(x)];
    }
    EXPECT_TRUE(differs);
    // 5000 draws over 5 values average 1000 each; 150 is over five standard deviations.
    for (int n : counts) EXPECT_NEAR(n, 1000, 150);
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(7, 7), 7);
    for (int i = 0; i < 100; ++i) {
        const int y = a.Next(-3, 3);
        EXPECT_GE(y, -3);
        EXPECT_LT(y, 3);
        const double d = a.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // Reseeding must discard all earlier draws.
    a.SetSeed(42);
    Random fresh(42);
    EXPECT_EQ(a.Next(1000), fresh.Next(1000));
}

TEST(RandomTest, PointsInsideTheUnitCircleCoverTheDiscAndRepeatPerSeed) {
    Random a(7), b(7);
    int quadrants[4] = {0, 0, 0, 0};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        const Platform::Vector2 p = a.InsideUnitCircle();
        const Platform::Vector2 q = b.InsideUnitCircle();
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
        const float lengthSquared = p.x * p.x + p.y * p.y;
        ASSERT_LT(lengthSquared, 1.0f);
        ++quadrants[(p.x >= 0.0f ? 1 : 0) + (p.y >= 0.0f ? 2 : 0)];
        // Uniform over the disc: the ring beyond radius sqrt(0.5) holds half the points.
        if (lengthSquared >= 0.5f) ++outerRing;
    }
    for (int n : quadrants) EXPECT_NEAR(n, 1000, 150);
    // Picking the radius uniformly would put only about 1170 points here.
    EXPECT_NEAR(outerRing, 2000, 200);
}
