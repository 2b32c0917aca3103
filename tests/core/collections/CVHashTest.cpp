#include "core/collections/CVHash.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using Corvane::Gameplay::Collections::CVHash;

TEST(CVHashTest, DefaultSizeAndGrowth) {
    CVHash set;
    EXPECT_EQ(set.Size(), 7);
    for (int32_t i = 1; i <= 7; ++i) set.Add(i * 100);
    EXPECT_EQ(set.Size(), 7);
    set.Add(800);
    EXPECT_EQ(set.Size(), 17);
    EXPECT_EQ(set.Count(), 8);
    for (int32_t i = 1; i <= 8; ++i) EXPECT_TRUE(set.Contains(i * 100));
    EXPECT_FALSE(set.Contains(0));
    EXPECT_THROW(CVHash(-1), std::invalid_argument);
}

TEST(CVHashTest, MembershipRemovalAndClear) {
    CVHash set(0);
    set.Add(5);
    set.Add(5);
    EXPECT_EQ(set.Count(), 1);
    set.Remove(5);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(set.Contains(5));

    set.Add(-1);
    set.Add(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(set.Count(), 2);
    set.Remove(-1);
    EXPECT_TRUE(set.Contains(std::numeric_limits<int32_t>::max()));
    EXPECT_FALSE(set.Contains(-1));

    set.Add(9); // reuses the freed slot 0
    EXPECT_EQ(set.Ids()[0], 9);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    for (int32_t v : {9, std::numeric_limits<int32_t>::max()}) EXPECT_FALSE(set.Contains(v));
    set.Clear(); // empty: nothing to do
    set.Add(3);
    EXPECT_EQ(set.Ids()[0], 3);
}

TEST(CVHashTest, AClearedSetHoldsNothingWhateverItsChainsAndRemovalsWere) {
    // Size 17 after growth, chains of keys sharing a bucket, a removal at a chain's head and one
    // inside a chain, the freed slot reused; after the clear no key of the range is found and every
    // key goes in again.
    CVHash set;
    for (int32_t v : {1, 18, 35, 52, 2, 19, 3, 4}) set.Add(v);
    ASSERT_EQ(set.Size(), 17);
    set.Remove(52);
    set.Remove(18);
    set.Add(69);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    for (int32_t v = -5; v < 120; ++v) EXPECT_FALSE(set.Contains(v)) << v;
    for (int32_t v : {1, 18, 35, 52, 69}) set.Add(v);
    EXPECT_EQ(set.Count(), 5);
    for (int32_t v : {1, 18, 35, 52, 69}) EXPECT_TRUE(set.Contains(v)) << v;
    EXPECT_FALSE(set.Contains(2));
}
