/*
 * Checks a signed span of time counted in 100-nanosecond ticks: splitting it into components,
 * building it from doubles, arithmetic and text form. Results that don't fit are reported by
 * exceptions, never by wrapping. The smallest value recurs because its magnitude is one tick
 * larger than the greatest value, so it has no positive counterpart. The tests share no state.
 */
#include "platform/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using Platform::TimeSpan;

TEST(TimeSpan, ComponentsTruncateTowardZeroAndKeepTheSign) {
    const TimeSpan positive(1, 2, 3, 4, 5);
    EXPECT_EQ(positive.Days(), 1);
    EXPECT_EQ(positive.Hours(), 2);
    EXPECT_EQ(positive.Minutes(), 3);
    EXPECT_EQ(positive.Seconds(), 4);
    EXPECT_EQ(positive.Milliseconds(), 5);
    const TimeSpan negative = -positive;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);
    // Constructor arguments may exceed their usual range and carry over: 90 minutes read back as 1
    // hour and 30 minutes.
    EXPECT_EQ(TimeSpan(0, 90, 0).Hours(), 1);
    EXPECT_EQ(TimeSpan(0, 90, 0).Minutes(), 30);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 0, 2, 500).TotalSeconds(), 2.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15000).TotalMilliseconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
}

TEST(TimeSpan, FromDoublesRoundToTheNearestMillisecond) {
    struct Case {
        TimeSpan got;
        std::int64_t ticks;
    } cases[] = {
        {TimeSpan::FromSeconds(1.0004), 10'000'000 + 0},
        {TimeSpan::FromSeconds(1.0006), 10'010'000},
        {TimeSpan::FromMilliseconds(0.5), 10'000},
        {TimeSpan::FromMilliseconds(-0.5), -10'000},
        {TimeSpan::FromMilliseconds(0.49), 0},
        {TimeSpan::FromDays(1.5), 36 * TimeSpan::TicksPerHour},
        {TimeSpan::FromHours(-2), -2 * TimeSpan::TicksPerHour},
        {TimeSpan::FromMinutes(0.25), 15 * TimeSpan::TicksPerSecond},
    };
    // Comparing ticks shows rounding errors that the components would hide.
    for (const auto& c : cases) EXPECT_EQ(c.got.Ticks(), c.ticks);
}

TEST(TimeSpan, OverflowIsReportedNotWrapped) {
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    // About 10.7 million days fit. Too many days given to the constructor raise out_of_range,
    // whereas the factories and operators raise overflow_error.
    EXPECT_THROW(TimeSpan(20000000, 0, 0, 0), std::out_of_range);
    EXPECT_EQ((TimeSpan::MaxValue - TimeSpan::MaxValue), TimeSpan::Zero);
    // The total is capped at the whole milliseconds that fit, 922337203685477, without the
    // remaining fraction of 0.5807.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue.TotalMilliseconds(), static_cast<double>(INT64_MAX / 10000));
}

TEST(TimeSpan, ArithmeticAndOrdering) {
    TimeSpan t(0, 1, 0);
    t += TimeSpan(0, 0, 30);
    EXPECT_EQ(t, TimeSpan::FromSeconds(90));
    t -= TimeSpan(0, 2, 0);
    // 90 s minus 120 s leaves -30 s, and Duration drops the sign.
    EXPECT_EQ(t.Ticks(), -30 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(t.Duration(), TimeSpan(0, 0, 30));
    EXPECT_LT(t, TimeSpan::Zero);
    EXPECT_GT(TimeSpan::MaxValue, TimeSpan(1));
}

TEST(TimeSpan, ToStringShowsDaysAndFractionOnlyWhenPresent) {
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
    EXPECT_EQ(TimeSpan(0, 0, 0, 0).ToString(), "00:00:00");
    // The sign appears once, in front, and a fraction always has seven digits, one per tick
    // position: 5 ms is written 0050000.
    EXPECT_EQ(TimeSpan(-1, -2, -3, -4, -5).ToString(), "-1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromTicks(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
    // Has to be formatted without negating the span, which would throw.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}
