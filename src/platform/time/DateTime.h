#pragma once

#include <compare>
#include <cstdint>

#include "platform/time/DayOfWeek.h"
#include "platform/time/TimeSpan.h"

namespace Platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A point in time: 100 ns ticks since 0001-01-01 00:00:00 and a kind. Valid ticks run from
// MinValue (0) to MaxValue (9999-12-31 23:59:59.9999999). Any construction or arithmetic that
// would leave that range throws std::out_of_range; nothing wraps. Comparison and equality look at
// the ticks only, not the kind. Add of a fractional unit (AddDays(1.5) ...) rounds to the nearest
// millisecond.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999LL;
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000LL;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The current time through the installed clock (see Clock); Now is in the local zone.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    // Unix time, as DateTimeOffset counts it: whole units since 1970-01-01 UTC, rounded down.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // A Local or Unspecified value is first taken to UTC through the local zone.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    Platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clipped to the end of the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const;
    DateTime Subtract(TimeSpan value) const;

    // Through LocalTimeZone. Unspecified counts as local for ToUniversalTime and as UTC for
    // ToLocalTime; a result past either end is clamped to MinValue/MaxValue rather than thrown.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    struct Unchecked {};
    constexpr DateTime(Unchecked, std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    DateTime AddScaled(double value, double millisPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::Unchecked{}, 0, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{DateTime::Unchecked{}, DateTime::MaxTicks, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::Unchecked{}, DateTime::UnixEpochTicks, DateTimeKind::Utc};

}  // namespace Platform
