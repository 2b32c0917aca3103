/*
 * Covers the number generators and the comparers that order, hash and match keys for standard
 * containers and algorithms. The generators keep static counters, so their test runs in a fixture
 * that resets them on both sides. The ordering comparers return the actual difference, held within
 * the int32 range, and not merely a sign.
 */
#include "core/collections/IdGenerator.h"
#include "core/collections/IdentifierComparer.h"
#include "core/collections/IntComparer.h"
#include "core/collections/UIntComparer.h"
#include "core/collections/UniqueNumberGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using Corvane::Gameplay::Utils::IdGenerator;
using Corvane::Gameplay::Utils::IIdentifier;
using Corvane::Gameplay::Wrappers::IdentifierComparer;
using Corvane::Gameplay::Wrappers::IntComparer;
using Corvane::Gameplay::Wrappers::UIntComparer;

namespace {

// Two instances may carry the same id at different addresses, which is what the identifier
// comparer test depends on.
struct Thing : IIdentifier {
    explicit Thing(int32_t id) : _id(id) {}
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }
    int32_t _id;
};

class CountersTest : public ::testing::Test {
protected:
    // Resetting before the test as well as after it keeps the expected 1, 2, 3 independent of
    // numbers drawn earlier in the process.
    void SetUp() override {
        IdGenerator::Release();
        Assets::_Scripts::Util::UniqueNumberGenerator::Release();
    }
    void TearDown() override { SetUp(); }
};

} // namespace

TEST_F(CountersTest, StartAtOneAndCountUp) {
    EXPECT_EQ(IdGenerator::GetNewId(), 1);
    EXPECT_EQ(IdGenerator::GetNewId(), 2);
    EXPECT_EQ(IdGenerator::GetNewId(), 3);
    // This generator has its own counter: it still starts at 1 after three ids were drawn from the
    // other one.
    EXPECT_EQ(Assets::_Scripts::Util::UniqueNumberGenerator::GetNumber(), 1);
}

TEST(ComparerTest, IntComparerGivesTheDifferenceHeldAtTheRangeForDistantOperands) {
    const int32_t min = std::numeric_limits<int32_t>::min(), max = std::numeric_limits<int32_t>::max();
    const struct {
        // min - 1 and max + 1 do not fit and are held at the limit, while -5 - min is exactly max
        // - 4 and passes unchanged.
        int32_t x, y, result;
    } cases[] = {{3, 10, -7}, {10, 3, 7}, {4, 4, 0}, {min, 1, min}, {max, -1, max}, {min, max, min}, {-5, min, max - 4}, {5, min, max}};
    for (const auto& c : cases) EXPECT_EQ(IntComparer::Compare(c.x, c.y), c.result) << c.x << " vs " << c.y;
    EXPECT_EQ(IntComparer::GetHashCode(-5), -5);
    std::vector<int32_t> values{5, min, max, -1, 0};
    // A wrapping subtraction would make max compare as less than -1 and break the order that
    // std::sort requires.
    std::sort(values.begin(), values.end(), [](int32_t a, int32_t b) { return IntComparer::Compare(a, b) < 0; });
    EXPECT_EQ(values, (std::vector<int32_t>{min, -1, 0, 5, max}));

    std::unordered_map<int32_t, int, IntComparer, IntComparer> byId;
    byId[-7] = 1;
    EXPECT_EQ(byId.count(-7), 1u);
}

TEST(ComparerTest, UIntComparer) {
    // The hash keeps the bit pattern, so the largest unsigned value becomes -1.
    EXPECT_EQ(UIntComparer::GetHashCode(4294967295u), -1);
    const int32_t min = std::numeric_limits<int32_t>::min(), max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(UIntComparer::Compare(0u, 3000000000u), min);
    EXPECT_EQ(UIntComparer::Compare(4294967295u, 1u), max);
    EXPECT_EQ(UIntComparer::Compare(3u, 10u), -7);
    EXPECT_EQ(UIntComparer::Compare(9u, 9u), 0);
    EXPECT_TRUE(UIntComparer::Instance.Equals(2u, 2u));
}

TEST(ComparerTest, IdentifierComparerComparesIdsOnly) {
    Thing a(5), b(5), c(6);
    using Cmp = IdentifierComparer<Thing>;
    EXPECT_TRUE(Cmp::Equals(&a, &b));
    EXPECT_FALSE(Cmp::Equals(&a, &c));
    EXPECT_EQ(Cmp::GetHashCode(&c), 6);
    EXPECT_TRUE(Cmp::Equals(nullptr, nullptr));
    EXPECT_FALSE(Cmp::Equals(&a, nullptr));
    // Only a is stored, yet b is found, because both the hash and the equality go through the id 5
    // and not through the pointer.
    std::unordered_set<const Thing*, Cmp, Cmp> set{&a};
    EXPECT_EQ(set.count(&b), 1u);
}
