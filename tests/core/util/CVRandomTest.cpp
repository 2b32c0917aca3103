/*
 * Pins a seeded random generator to fixed sequences, so a change in its arithmetic or in the
 * number of samples a call uses shows up as a wrong number. The raw draws come first, and the
 * bounded integers, unit floats, ranges and vectors after them are checked against values or a
 * second generator with the same seed. Code that shares a seed relies on both the values and the
 * count of samples used. The source for unseeded generators is static, so the fixture puts it back
 * after each test.
 */
#include "core/util/CVRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Corvane::Gameplay::Wrappers::CVRandom;

namespace {

constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// Takes the generator by reference, so the caller's sequence moves on by n draws.
std::vector<int32_t> Draws(CVRandom& r, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.Next());
    return out;
}

class CVRandomTest : public ::testing::Test {
protected:
    void TearDown() override { CVRandom::SetTickCountSource(nullptr); }
};

} // namespace

TEST_F(CVRandomTest, RawDrawsOfThePublishedGenerator) {
    const struct {
        int32_t seed;
        std::vector<int32_t> draws;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829, 1200195957}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072, 929393559}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742, 563913476}},
        {1000, {325467165, 506683626, 1623525913, 2344573, 1485571032, 980737479}},
        {-1000, {325467165, 506683626, 1623525913, 2344573, 1485571032, 980737479}},
        // Seeds above the seed constant make the arithmetic wrap.
        {2000000000, {224431583, 2141996799, 1553033465, 1565626964, 1582548916, 1984355344}},
        {IntMin, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
        {IntMax, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
    };
    for (const auto& c : cases) {
        CVRandom r(c.seed);
        EXPECT_EQ(Draws(r, 6), c.draws) << "seed " << c.seed;
        EXPECT_EQ(r.GetSeed(), c.seed);
    }
    CVRandom zero(0);
    // The same first draw as in the table for seed 0, 1559595546, divided down to a fraction:
    // about 0.726.
    EXPECT_DOUBLE_EQ(zero.NextDouble(), 0.7262432699679598);
}

TEST_F(CVRandomTest, BoundedDrawsOfThePublishedGenerator) {
    CVRandom small(42);
    std::vector<int32_t> digits;
    for (int i = 0; i < 8; ++i) digits.push_back(small.Next(0, 10));
    // Scaled and cut down, so the upper bound is not reached: 1434747710 is about 0.668 of 2^31,
    // which gives 6.
    EXPECT_EQ(digits, (std::vector<int32_t>{6, 1, 1, 5, 1, 2, 7, 5}));

    // A range wider than 2^31 takes two raw samples per draw.
    CVRandom large(42);
    std::vector<int32_t> wide;
    for (int i = 0; i < 4; ++i) wide.push_back(large.Next(IntMin, IntMax));
    // These sit beside raw samples one, three and five of seed 42. The samples between them go
    // with the sign: odd 302596119 with plus, even 1122627734 and 563913476 with minus.
    EXPECT_EQ(wide, (std::vector<int32_t>{1434747709, -269548476, -361709744, 1555655116}));

    EXPECT_THROW(small.Next(-1), std::out_of_range);
    EXPECT_THROW(small.Next(5, 4), std::out_of_range);
    // An empty range gives its only bound, whereas a range with its ends reversed throws.
    EXPECT_EQ(small.Next(7, 7), 7);
}

TEST_F(CVRandomTest, SeedingRestartsTheSequence) {
    CVRandom r(5);
    // The test seeds over an earlier seed, and then again after five draws, so no leftover state
    // may leak into the new sequence.
    r.SetSeed(1000);
    const auto first = Draws(r, 5);
    r.SetSeed(1000);
    EXPECT_EQ(Draws(r, 5), first);
    EXPECT_EQ(r.GetSeed(), 1000);

    CVRandom::SetTickCountSource([] { return 1000; });
    CVRandom ticked;
    EXPECT_EQ(ticked.GetSeed(), 1000);
    // An unseeded generator takes its seed from the tick source, so 1000 ticks give the first draw
    // of seed 1000.
    EXPECT_EQ(ticked.Next(), 325467165);
    EXPECT_EQ(&CVRandom::GlobalRandom(), &CVRandom::GlobalRandom());
}

TEST_F(CVRandomTest, UnitSamplesReachOne) {
    EXPECT_EQ(CVRandom::UnitFromRaw(0), 0.0f);
    // Floats just below 2^31 lie 128 apart, so a value only 50 short rounds up to 2^31 and the
    // unit becomes exactly one. Code that uses it as an array index must allow for that.
    EXPECT_EQ(CVRandom::UnitFromRaw(IntMax - 49), 1.0f); // 50 below 2^31
    EXPECT_LT(CVRandom::UnitFromRaw(IntMax - 200), 1.0f);

    CVRandom r(1000);
    const float expected[] = {0.15155746042728424f, 0.23594294488430023f, 0.7560131549835205f};
    for (float e : expected) EXPECT_EQ(r.One(), e);

    CVRandom s(3);
    for (int i = 0; i < 10000; ++i) {
        const float signedUnit = s.OneSigned();
        ASSERT_GE(signedUnit, -1.0f);
        ASSERT_LE(signedUnit, 1.0f);
        const float f = s.RangeF(2.0f, 5.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 5.0f);
    }
}

TEST_F(CVRandomTest, RangeIRoundsHalfToEven) {
    const struct {
        int32_t min, max;
        float u;
        int32_t expected;
    } cases[] = {
        {0, 1, 0.5f, 0},   {0, 1, 0.50000006f, 1}, {0, 5, 0.5f, 2},   {0, 7, 0.5f, 4},
        {-5, 0, 0.5f, -2}, {0, 10, 0.0f, 0},       {0, 10, 1.0f, 10}, {10, 0, 0.25f, 8},
        {3, 3, 0.7f, 3},
        // Ends more than 2^31 apart, and ends that single precision cannot hold, stay within the range.
        {IntMin, IntMax, 1.0f, IntMax}, {0, IntMax, 1.0f, IntMax}, {IntMin, IntMax, 0.0f, IntMin},
        {-2000000000, 2000000000, 0.5f, 0}, {16777217, 16777219, 0.0f, 16777217},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CVRandom::RangeIFromUnit(c.min, c.max, c.u), c.expected) << c.min << ".." << c.max << " at " << c.u;
    }

    CVRandom r(1000);
    std::vector<int32_t> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(r.RangeI(0, 10));
    // Both ends can be drawn, unlike with Next: the third unit, about 0.756, gives 7.56 and so 8,
    // and the seventh draw is 10 itself.
    EXPECT_EQ(draws, (std::vector<int32_t>{2, 2, 8, 0, 7, 5, 10, 1, 7, 0}));
    CVRandom again(1000);
    EXPECT_EQ(again.RangeI(10), 2);
}

TEST_F(CVRandomTest, RangeIGivesTheEndsHalfTheShare) {
    CVRandom r(11);
    int counts[3] = {};
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[r.RangeI(0, 2)];
    // Over 0 to 2, only products below 0.5 round to 0 and only those above 1.5 round to 2, a
    // quarter of the span each. The middle value takes the remaining half.
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.01);
    EXPECT_NEAR(counts[1] / double(draws), 0.50, 0.01);
    EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.01);
}

TEST_F(CVRandomTest, RandomVectorsConsumeTheirSamplesInOrder) {
    CVRandom r(1000), mirror(1000);
    for (int i = 0; i < 2000; ++i) {
        const auto flat = r.RandomVector3Flat(3.0f);
        ASSERT_EQ(flat.y, 0.0f);
        ASSERT_LE(flat.magnitude(), 3.0f + 1e-5f);
        // Declarations in one statement run from left to right, so the mirror draws x, then z,
        // then the share of the radius, in the order the vector uses them.
        const float x = mirror.OneSigned(), z = mirror.OneSigned(), share = mirror.One();
        const auto expected = Platform::Vector3(x, 0, z).normalized() * (share * 3.0f);
        ASSERT_EQ(flat.x, expected.x);
        ASSERT_EQ(flat.z, expected.z);
    }
    CVRandom s(7), t(7);
    const auto v = s.RandomVector3(2.0f);
    // Four unit draws bring the second generator level with the first. One sample more or fewer
    // would shift everything drawn after the vector.
    for (int i = 0; i < 4; ++i) t.One();
    EXPECT_LE(v.magnitude(), 2.0f + 1e-5f);
    EXPECT_EQ(s.Next(), t.Next()); // exactly four samples used
}
