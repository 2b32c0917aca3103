/*
 * Checks that a cooldown's seconds live in one place at a time, the object itself or a float it is
 * lent to, that reads and writes follow that place, and that a copy starts out with its own.
 */
#include <gtest/gtest.h>

#include <array>

#include "units/core/skills/LendableCooldown.h"

namespace {

using Corvane::Gameplay::Unit::Skills::LendableCooldown;

TEST(LendableCooldownTest, LentSecondsLiveInTheLendersFloatUntilTakenBack) {
    // Both floats start at -7, which no step sets, so a 2.5 or 4 found in them came from the
    // cooldown.
    std::array<float, 2> cells{-7.0f, -7.0f};
    LendableCooldown cooldown;
    cooldown.Set(2.5f);

    cooldown.LendTo(&cells[0]);
    EXPECT_TRUE(cooldown.IsLent());
    EXPECT_TRUE(cooldown.IsLentTo(&cells[0]));
    EXPECT_EQ(cells[0], 2.5f) << "the seconds move along";
    EXPECT_EQ(cooldown.Address(), &cells[0]) << "the walk counts the lender's float";
    cells[0] = 1.0f;
    EXPECT_EQ(cooldown.Seconds(), 1.0f) << "a count in the float is the skill's";
    cooldown.Set(4.0f);
    EXPECT_EQ(cells[0], 4.0f);

    // No TakeBack comes between, so the 4 seconds must be carried over from cells[0].
    cooldown.LendTo(&cells[1]);
    EXPECT_TRUE(cooldown.IsLentTo(&cells[1]));
    EXPECT_EQ(cells[1], 4.0f) << "lent on, the seconds move to the next float";

    cooldown.TakeBack();
    EXPECT_FALSE(cooldown.IsLent());
    EXPECT_EQ(cooldown.Seconds(), 4.0f) << "taken back with the seconds it had";
    // 0.5 differs from the 4 left in cells[1], so a write still reaching that float would show.
    cooldown.Set(0.5f);
    EXPECT_EQ(cells[1], 4.0f) << "the float is the lender's again";
    EXPECT_NE(cooldown.Address(), &cells[1]);
    cooldown.TakeBack();
    EXPECT_EQ(cooldown.Seconds(), 0.5f) << "taking back what is not lent changes nothing";
}

TEST(LendableCooldownTest, ACopyOfALentCooldownHoldsItsSecondsInItself) {
    float cell = 0.0f;
    LendableCooldown lent;
    lent.LendTo(&cell);
    lent.Set(3.0f);

    LendableCooldown copy(lent);
    EXPECT_FALSE(copy.IsLent());
    EXPECT_EQ(copy.Seconds(), 3.0f);
    copy.Set(1.0f);
    EXPECT_EQ(cell, 3.0f) << "the float belongs to the original's unit";
    EXPECT_EQ(lent.Seconds(), 3.0f);
}

}  // namespace
