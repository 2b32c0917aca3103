/*
 * Stores a moment as a count of ticks from 0001-01-01 plus a kind, and derives every calendar
 * field from that count on demand. DateToTicks and ToCivil convert between dates and ticks and are
 * inverses of each other. Public constructors and arithmetic check ranges and throw, while the
 * Unchecked constructor takes ticks already known to be in range. Conversions between UTC and
 * local time ask LocalTimeZone for an offset and clamp at the ends of the range instead of
 * throwing.
 */
#include "platform/time/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/time/Clock.h"
#include "platform/time/LocalTimeZone.h"

namespace Platform {
namespace {
// Leap days make up the difference from 365 a year: 97 in 400 years, 24 in an ordinary century, 1
// in four years.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
constexpr std::int64_t MaxMillis = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t UnixMinSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr std::int64_t UnixMaxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;

// Entry m - 1 is the number of days before month m, so table[m] - table[m - 1] is the length of
// month m. The thirteenth entry makes that work for December.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void OutOfRange(const char* what) { throw std::out_of_range(what); }

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) OutOfRange("DateTime: year or month out of range");
    const int* table = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > table[month] - table[month - 1]) OutOfRange("DateTime: day out of range");
    const std::int64_t y = year - 1;
    // Counts whole days before the date. For 2018-03-05, y is 2017: 736205 + 504 - 20 + 5 gives
    // 736694 days before the year, and 59 + 5 - 1 more give 736757.
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        OutOfRange("DateTime: time of day out of range");
    }
    if (millisecond < 0 || millisecond > 999) OutOfRange("DateTime: millisecond out of range");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Takes off whole 400-year, 100-year, 4-year and 1-year blocks in turn. Day 736757 gives 5 blocks
// of 400 years with 6272 days left, no century, 4 four-year blocks with 428 left, then 1 year with
// 63 left. The year is 2000 + 16 + 1 + 1 = 2018, and day index 63 falls in March, as 5 March.
CivilDate ToCivil(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // Day 146096 of a cycle divides to exactly 4 centuries; without the cap, 31 December of year
    // 400 would be reported in year 401.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    // Likewise day 1460 of a four-year block divides to 4, though it is the 366th day of the
    // fourth year.
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    CivilDate date{};
    date.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    date.dayOfYear = static_cast<int>(n) + 1;
    const int* table = Leap(date.year) ? DaysToMonth366 : DaysToMonth365;
    int month = 1;
    while (n >= table[month]) ++month;
    date.month = month;
    date.day = static_cast<int>(n - table[month - 1]) + 1;
    return date;
}

// Used by the zone conversions, so that an offset applied near the first or last date stops at the
// limit.
std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}
}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

// The kind is set here, so the result is UTC whatever kind the installed clock reports.
DateTime DateTime::UtcNow() { return SpecifyKind(Clock::Current().UtcNow(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) OutOfRange("DateTime: year out of range");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange("DateTime: month out of range");
    // IsLeapYear also checks the year, so a year outside 1 to 9999 throws here.
    const int* table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

// Changes the label without moving the reading; the ticks come from an existing value, so they
// need no new check.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(Unchecked{}, value.ticks_, kind); }

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // Checked before the multiplication below, which could overflow for a large argument.
    if (seconds < UnixMinSeconds || seconds > UnixMaxSeconds) OutOfRange("DateTime: Unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    // The extra 999 admits every millisecond of the last whole second.
    if (milliseconds < UnixMinSeconds * 1000 || milliseconds > UnixMaxSeconds * 1000 + 999) {
        OutOfRange("DateTime: Unix milliseconds out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Each side is divided before subtracting, which rounds down for dates before 1970: half a
    // second before the epoch gives -1, whereas dividing the difference would give 0.
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

Platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(Unchecked{}, ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Both operands lie in a range whose difference cannot overflow once the bounds are checked first.
    if (value > MaxTicks - ticks_ || value < -ticks_) OutOfRange("DateTime: result out of range");
    return DateTime(Unchecked{}, ticks_ + value, kind_);
}

DateTime DateTime::AddScaled(double value, double millisPerUnit) const {
    if (std::isnan(value)) OutOfRange("DateTime: value is not a number");
    // Half a millisecond is added away from zero before the conversion to an integer, so 2.5
    // becomes 3.0 and -2.5 becomes -3.0. All the fractional Add methods therefore work in whole
    // milliseconds.
    const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Keeps the conversion and the multiplication by ticks within 64 bits; infinities fail this
    // test too. AddTicks then checks the actual result.
    if (!(millis > -static_cast<double>(MaxMillis) && millis < static_cast<double>(MaxMillis))) {
        OutOfRange("DateTime: value out of range");
    }
    return AddTicks(Mathf::FloatToInt<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3600000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86400000.0); }

DateTime DateTime::AddMonths(int months) const {
    // The limit keeps the int arithmetic below far from overflow while still spanning the whole
    // calendar.
    if (months < -120000 || months > 120000) OutOfRange("DateTime: months out of range");
    const CivilDate date = ToCivil(ticks_);
    // Months are counted from year 0. For 2018-01-31 plus one month the index is 24217, which
    // splits into year 2018 and month 2; the day is then cut from 31 to 28.
    const int index = date.year * 12 + (date.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // An index below 12 lies before year 1. This must come before DaysInMonth, since a negative
    // index would also give a wrong month.
    if (index < 12 || year > 9999) OutOfRange("DateTime: result out of range");
    const int day = date.day < DaysInMonth(year, month) ? date.day : DaysInMonth(year, month);
    // The date is rebuilt at midnight, so the time of day has to be added back.
    return DateTime(Unchecked{}, DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) OutOfRange("DateTime: years out of range");
    // The limit above gives at most 120000 months, just what AddMonths accepts. 29 February moved
    // to an ordinary year becomes 28 February.
    return AddMonths(years * 12);
}

// Subtracts the raw readings; the kinds are neither compared nor converted.
TimeSpan DateTime::Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

DateTime DateTime::Subtract(TimeSpan value) const {
    // This value has no positive counterpart in 64 bits, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) OutOfRange("DateTime: result out of range");
    return AddTicks(-value.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    // Everything not marked UTC is read as local time, an unspecified kind included.
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is the one in force at the instant meant: found from the reading taken as UTC, then
    // asked again at the instant that first offset gives (the two differ only near a change of the
    // zone's rules).
    const std::int64_t guess = Clamp(ticks_ - LocalTimeZone::UtcOffsetAt(DateTime(Unchecked{}, ticks_, DateTimeKind::Utc)).Ticks());
    // With an offset of two hours, a local 12:00 first asks about 12:00 UTC, then about 10:00 UTC,
    // and the second answer is the one applied.
    const TimeSpan offset = LocalTimeZone::UtcOffsetAt(DateTime(Unchecked{}, guess, DateTimeKind::Utc));
    return DateTime(Unchecked{}, Clamp(ticks_ - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Here an unspecified kind is read as UTC, the opposite of ToUniversalTime, so converting such
    // a value there and back need not be neutral in its first step.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Unchecked{}, Clamp(ticks_ + LocalTimeZone::UtcOffsetAt(*this).Ticks()), DateTimeKind::Local);
}

}  // namespace Platform
