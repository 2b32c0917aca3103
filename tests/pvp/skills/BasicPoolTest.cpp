// The skills' small pool: it grows by one when dry, hands out first what went in first, and a pool of a
// base type warmed with a derived type makes only that type.

#include <gtest/gtest.h>

#include <vector>

#include "pvp/skills/BasicPool.h"

namespace {

using Corvane::Multiplayer::BasicPool;

struct Base {
    virtual ~Base() = default;
    virtual int Kind() const = 0;
};
struct Derived final : Base {
    int Kind() const override { return 7; }
};
struct Plain {
    int Value = 0;
};

TEST(BasicPoolTest, APoolWarmedWithTwoMakesAThirdAndTakesAllThreeBackInTheOrderGiven) {
    BasicPool<Plain> pool;
    pool.Warmup(2);
    Plain* a = pool.UseInstance();
    Plain* b = pool.UseInstance();
    Plain* c = pool.UseInstance();
    EXPECT_EQ(pool.CreatedCount(), 3);
    c->Value = 3;
    pool.FreeInstance(c);
    pool.FreeInstance(a);
    pool.FreeInstance(b);
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(pool.UseInstance(), c);
    EXPECT_EQ(c->Value, 3) << "nothing is reset";
    EXPECT_EQ(pool.UseInstance(), a);
    EXPECT_EQ(pool.UseInstance(), b);
}

TEST(BasicPoolTest, APoolOfABaseWarmedWithADerivedTypeMakesOnlyThatTypeAlsoWhenItGrows) {
    BasicPool<Base> pool;
    pool.Warmup<Derived>(1);
    std::vector<Base*> taken{pool.UseInstance(), pool.UseInstance()};
    for (Base* b : taken) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Kind(), 7);
    }
    BasicPool<Base> cold;
    EXPECT_EQ(cold.UseInstance(), nullptr) << "an abstract pool never warmed makes nothing";
}

}  // namespace
