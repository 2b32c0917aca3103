/*
 * Builds spans from parts or doubles, does checked arithmetic on them and prints them. Conversions
 * into ticks test the range in milliseconds or seconds before the final multiplication, which
 * could otherwise overflow. The From factories share Interval and round to whole milliseconds,
 * whereas the constructors add integer parts exactly.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace Platform {
namespace {
// Division truncates toward zero, so these bounds multiplied back into ticks always fit in 64
// bits.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr std::int64_t MinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;

TimeSpan Interval(double value, double millisPerUnit) {
    // Tested first because NaN would also fail the range test below and be reported as overflow.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: value is not a number");
    // The half is added away from zero, so FromSeconds(0.0016) goes 1.6, 2.1, 2 ms and its
    // negative gives -2 ms.
    const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Compare as doubles before converting so an out-of-range value never reaches the cast.
    if (!(millis < static_cast<double>(MaxMilliseconds) && millis > static_cast<double>(MinMilliseconds))) {
        throw std::overflow_error("TimeSpan: value is too long");
    }
    return TimeSpan(Mathf::FloatToInt<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widened to 64 bits before multiplying. Parts may have mixed signs: (1, -30, 0) sums to 1800
    // s, half an hour.
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    if (total > MaxSeconds || total < MinSeconds) throw std::out_of_range("TimeSpan: too long");
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t totalSeconds =
        std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    const std::int64_t totalMillis = totalSeconds * 1000 + milliseconds;  // at most ~1.9e17, no overflow
    if (totalMillis > MaxMilliseconds || totalMillis < MinMilliseconds) {
        throw std::out_of_range("TimeSpan: too long");
    }
    ticks_ = totalMillis * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
// Anything finer than a millisecond is lost even here: 0.4 becomes 0.9 and then zero.
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
    const double millis = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    // MaxValue works out at about 922337203685477.58 ms; the clamp brings it back to the
    // whole-millisecond bound.
    if (millis > static_cast<double>(MaxMilliseconds)) return static_cast<double>(MaxMilliseconds);
    if (millis < static_cast<double>(MinMilliseconds)) return static_cast<double>(MinMilliseconds);
    return millis;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // Signed overflow is undefined in C++, so the builtin detects it instead of a test on the sum.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw std::overflow_error("TimeSpan: too long");
    return TimeSpan(result);
}

// Not written as Add of the negation: -1 tick minus MinValue fits exactly, yet MinValue itself
// cannot be negated.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw std::overflow_error("TimeSpan: too long");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan: the minimum value cannot be negated");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan: the minimum value has no duration");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the minimum value prints too.
    const bool negative = ticks_ < 0;
    // Unsigned subtraction wraps modulo 2^64, giving 9223372036854775808 for the minimum, which no
    // int64 can hold.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    // n tracks the write position; the longest text, for MinValue, is 26 characters, so the buffer
    // never truncates.
    int n = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days != 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu",
                       static_cast<unsigned long long>(rest / TicksPerHour),
                       static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                       static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    const std::uint64_t fraction = rest % TicksPerSecond;
    // Seven padded digits keep the place value: 5000 ticks print as .0005000.
    if (fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", static_cast<unsigned long long>(fraction));
    return buffer;
}

}  // namespace Platform
