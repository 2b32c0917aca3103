/*
 * Pins down calendar arithmetic, range checks, time zone conversion, Unix time and the current
 * time. Values are compared by ticks and not by kind, so tests that care about the kind check it
 * separately. Zone and clock are global settings that several tests install: local conversions
 * read the zone, and the current time reads the clock and then the zone. The fixture releases both
 * after each test, which lets the tests run in any order.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/time/Clock.h"
#include "platform/time/LocalTimeZone.h"
#include "platform/time/ManualClock.h"
#include "support/DeviceZoneRules.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;

namespace {
class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        Platform::LocalTimeZone::Release();
        Platform::Clock::Release();
    }
};
}  // namespace

TEST_F(DateTimeTest, CalendarFieldsOfKnownDates) {
    // Each row is worked out from the tick count alone, so the rows sit where the division into
    // 400, 100, 4 and 1 year cycles is easiest to get wrong: first and last days of cycles, and
    // both sides of the century rule. Day 60 is 1 March in 1900 but 29 February in 2024.
    struct Case {
        int y, m, d;
        DayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},
        {1900, 3, 1, DayOfWeek::Thursday, 60},      // 1900 is not leap
        {1996, 12, 31, DayOfWeek::Tuesday, 366},    // last day of a four-year cycle
        {2000, 12, 31, DayOfWeek::Sunday, 366},     // last day of a 400-year cycle
        {2024, 2, 29, DayOfWeek::Thursday, 60},
        {1970, 1, 1, DayOfWeek::Thursday, 1},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime d(c.y, c.m, c.d);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.DayOfWeek(), c.dow) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The greatest value is the last tick of 9999, not its last whole second or millisecond, hence
    // the time of day of one tick less than a full day.
    const DateTime max = DateTime::MaxValue;
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Minute(), 59);
    EXPECT_EQ(max.Second(), 59);
    EXPECT_EQ(max.Millisecond(), 999);
    EXPECT_EQ(max.Date(), DateTime(9999, 12, 31));
    EXPECT_EQ(max.TimeOfDay(), TimeSpan::FromTicks(TimeSpan::TicksPerDay - 1));
}

TEST_F(DateTimeTest, EveryDayFollowsTheOneBeforeAcrossCenturies) {
    DateTime day(1599, 1, 1);
    int y = 1599, m = 1, d = 1;
    // 366 * 810 is 296,460 days, a little over 811 years, so the walk runs from 1599 into 2410 and
    // passes through two whole 400-year cycles.
    for (int i = 0; i < 366 * 810; ++i) {
        // Asserts stop at the first wrong day; expectations would go on to report every later day
        // as well.
        ASSERT_EQ(day.Year(), y);
        ASSERT_EQ(day.Month(), m);
        ASSERT_EQ(day.Day(), d);
        // Checks the opposite direction too: the fields must give back the same ticks that were
        // just split into fields.
        ASSERT_EQ(DateTime(y, m, d).Ticks(), day.Ticks());
        day = day.AddDays(1);
        // The expected date is counted on by hand, with only the month length taken from the
        // class, so an error in splitting ticks can't hide in the expected value.
        if (++d > DateTime::DaysInMonth(y, m)) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // Month 13 and year 0 must throw instead of indexing a table or giving an answer.
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

TEST_F(DateTimeTest, InvalidFieldsAndTicksThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // The explicit 64-bit type selects the constructor that takes ticks. Zero is the lowest valid
    // count, so -1 is the first invalid one on that side.
    EXPECT_THROW(DateTime(std::int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST_F(DateTimeTest, AddingRoundsFractionsToMillisecondsAndKeepsKind) {
    const DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    // One and a half days are 36 hours, from noon on 31 January to midnight at the start of 2
    // February.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 2, 0, 0, 0));
    EXPECT_EQ(start.AddHours(-12), DateTime(2024, 1, 31));
    EXPECT_EQ(start.AddMinutes(90).Hour(), 13);
    // 0.0004 s is 0.4 ms and rounds to nothing, while half a millisecond in the next line rounds
    // up to a whole one. Ticks are added exactly.
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddMilliseconds(0.5).Millisecond(), 1);
    EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);
    // A day that the target month lacks becomes that month's last day: 31 January plus one month
    // gives 29 February 2024. December has 31 days, so going back 13 months keeps the day.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-13), DateTime(2022, 12, 31, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    const DateTime later = start + TimeSpan(1, 0, 0, 0);
    EXPECT_EQ(later - start, TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(start - later, TimeSpan(-1, 0, 0, 0));
    EXPECT_EQ(later - TimeSpan(1, 0, 0, 0), start);
}

TEST_F(DateTimeTest, ArithmeticPastEitherEndThrows) {
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    // Doubles too large for a tick count, and NaN, must be caught before conversion to an integer,
    // as that conversion is undefined in C++ for such values. Here they surface as out_of_range,
    // unlike in the TimeSpan factories.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan::MaxValue, std::out_of_range);
    // Subtracting the smallest span can't be done by negating it first, because its magnitude is
    // one tick more than a span can hold.
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddYears(-1), std::out_of_range);
    // The most negative month count must not overflow while year and month are being combined.
    EXPECT_THROW(DateTime::MinValue.AddMonths(INT32_MIN), std::out_of_range);
    // The widest possible difference still fits in a span, so subtracting two dates has no
    // overflow case.
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan::FromTicks(DateTime::MaxTicks));
}

TEST_F(DateTimeTest, ComparisonIgnoresKind) {
    const DateTime utc(2024, 5, 1, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, DateTimeKind::Local);
    // Equality looks at ticks alone: the same reading in UTC and in local time compares equal,
    // although it stands for different instants whenever the offset isn't zero.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_GT(DateTime::MaxValue, utc);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, ZoneConversionUsesTheInstalledOffset) {
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(2, 0, 0));
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 2);
    // Converting to the kind a value already has changes nothing, so a repeated conversion can't
    // add the offset twice.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified counts as local going to UTC and as UTC going to local.
    const DateTime plain(2024, 1, 1, 12, 0, 0);
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(plain.ToLocalTime().Hour(), 14);
    // Past either end clamps.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
    // Two hours past the maximum would fall in the year 10000, so the result stays at the maximum
    // instead of throwing as plain arithmetic does.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    // Offsets of 15 hours and of 30 seconds are refused, and a refused offset leaves the earlier
    // one in force.
    EXPECT_THROW(Platform::LocalTimeZone::SetUtcOffset(TimeSpan(15, 0, 0)), std::out_of_range);
    EXPECT_THROW(Platform::LocalTimeZone::SetUtcOffset(TimeSpan(0, 0, 30)), std::out_of_range);
    EXPECT_EQ(Platform::LocalTimeZone::UtcOffset(), TimeSpan(2, 0, 0));
}

TEST_F(DateTimeTest, TheDevicesZoneGivesTheOffsetInForceAtEachInstantUnderItsSummerTimeRules) {
    const struct {
        const char* name;
        // A POSIX zone rule, whose offset counts westward: CET-1 is one hour ahead of UTC and
        // NST3:30 is three and a half behind. M3.5.0 means the last Sunday of March and M3.2.0 the
        // second one. A switch without a time happens at 02:00 local time.
        const char* rules;
        DateTime utc;
        double hours;
        // A reading the clocks show twice, as they go back, is taken as the later (winter) instant.
        bool readTwice = false;
    } rows[] = {
        // Central Europe: +1, +2 from the last Sunday of March at 01:00 UTC to the last Sunday of
        // October at 01:00 UTC (2027-03-28 and 2027-10-31).
        {"winter", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 1, 15, 12, 0, 0, DateTimeKind::Utc), 1.0},
        {"the last second before summer", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 3, 28, 0, 59, 59, DateTimeKind::Utc), 1.0},
        {"the first second of summer", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 3, 28, 1, 0, 0, DateTimeKind::Utc), 2.0},
        {"summer", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 7, 15, 12, 0, 0, DateTimeKind::Utc), 2.0},
        {"the last second of summer", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 10, 31, 0, 59, 59, DateTimeKind::Utc), 2.0, true},
        {"back to winter", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 10, 31, 1, 0, 0, DateTimeKind::Utc), 1.0},
        // Newfoundland: half an hour off whole hours and west of UTC, either side of its summer.
        {"a half-hour zone's winter", "NST3:30NDT,M3.2.0,M11.1.0", DateTime(2027, 1, 15, 12, 0, 0, DateTimeKind::Utc), -3.5},
        {"a half-hour zone's summer", "NST3:30NDT,M3.2.0,M11.1.0", DateTime(2027, 7, 15, 12, 0, 0, DateTimeKind::Utc), -2.5},
        {"a zone without summer time", "UTC0", DateTime(2027, 7, 15, 12, 0, 0, DateTimeKind::Utc), 0.0},
    };
    for (const auto& row : rows) {
        // Constructed anew for each row, so every row's checks run under its own rules.
        TestSupport::DeviceZoneRules zone(row.rules);
        EXPECT_EQ(Platform::LocalTimeZone::UtcOffsetAt(row.utc).TotalHours(), row.hours) << row.name;
        // The current offset is the one at the installed clock's time.
        Platform::Clock::Set(std::make_shared<Platform::ManualClock>(row.utc));
        // Exact comparison of doubles works here because whole and half hours have exact binary
        // values.
        EXPECT_EQ(Platform::LocalTimeZone::UtcOffset().TotalHours(), row.hours) << row.name;
        const DateTime local = row.utc.ToLocalTime();
        EXPECT_EQ(local - row.utc, TimeSpan::FromHours(row.hours)) << row.name;
        // At 00:59:59 UTC on 31 October the clocks show 02:59:59, and they show it again an hour
        // later in winter time. The reading alone can't tell the two apart, so converting back
        // gives 01:59:59 UTC.
        EXPECT_EQ(local.ToUniversalTime(), row.readTwice ? row.utc + TimeSpan(1, 0, 0) : row.utc) << row.name;
    }
}

TEST_F(DateTimeTest, AFixedOffsetSetAfterTheDevicesZoneIgnoresItsSummerTime) {
    TestSupport::DeviceZoneRules zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Must come after the device rules: the offset set last replaces them, so January and July
    // give the same answer.
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(3, 0, 0));
    EXPECT_EQ(Platform::LocalTimeZone::UtcOffsetAt(DateTime(2027, 1, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(3, 0, 0));
    EXPECT_EQ(Platform::LocalTimeZone::UtcOffsetAt(DateTime(2027, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(3, 0, 0));
    // Released, the zone is UTC again.
    Platform::LocalTimeZone::Release();
    EXPECT_EQ(Platform::LocalTimeZone::UtcOffsetAt(DateTime(2027, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::Zero);
}

TEST_F(DateTimeTest, UnixTimeRoundsDownAndChecksRange) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    // Counts before 1970 run backwards, so -1 ms is the last millisecond of 1969.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
    const DateTime justBefore(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc);
    EXPECT_EQ(justBefore.ToUnixTimeMilliseconds(), -1);
    // Whole seconds round down, not toward zero: -0.001 s gives -1. Truncation would give 0 and
    // put this moment in the same second as the epoch.
    EXPECT_EQ(justBefore.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::MinValue.ToUnixTimeSeconds(), -62135596800);
    EXPECT_EQ(DateTime::MaxValue.ToUnixTimeSeconds(), 253402300799);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799).Year(), 9999);
    // 253402300799 is the last second of 9999 and -62135596800 the first of year 1, so these two
    // arguments lie one second outside the range on either side.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), std::out_of_range);
    // Multiplied by 10,000 ticks per millisecond this would overflow 64 bits, so the range has to
    // be checked before the multiplication.
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), std::out_of_range);
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(1, 0, 0));
    // A local value goes through UTC first: 01:00 at one hour ahead is midnight UTC, which is 0.
    EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
}

TEST_F(DateTimeTest, NowComesFromTheInstalledClock) {
    // The test keeps its own pointer to the clock, so it can move the time after installing it.
    auto clock = std::make_shared<Platform::ManualClock>(DateTime(2024, 6, 1, 23, 30, 0, DateTimeKind::Utc));
    Platform::Clock::Set(clock);
    Platform::LocalTimeZone::SetUtcOffset(TimeSpan(1, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 23:30 UTC plus one hour is already the next day, so the local date is 2 June while the UTC
    // date is still 1 June. Today follows the local one.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 2, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 2));
    clock->Advance(TimeSpan(0, 45, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 2, 0, 15, 0));
    clock->Set(DateTime(2030, 1, 1));
    EXPECT_EQ(DateTime::UtcNow().Year(), 2030);
}
