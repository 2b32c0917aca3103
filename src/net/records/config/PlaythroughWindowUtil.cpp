#include "net/records/config/PlaythroughWindowUtil.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/log/LogSink.h"
#include "platform/time/TimeSpan.h"

namespace POCO::Playthrough {

namespace {

using Platform::TimeSpan;

// Schedule values are whatever the configuration holds: their products and sums in ticks saturate at
// the ends of the 64-bit range instead of overflowing, so a wild value only moves the window out of
// reach.
std::int64_t Saturated(std::int64_t a, std::int64_t b, bool multiply) {
    std::int64_t out = 0;
    const bool overflow = multiply ? __builtin_mul_overflow(a, b, &out) : __builtin_add_overflow(a, b, &out);
    if (!overflow) return out;
    const bool negative = multiply ? ((a < 0) != (b < 0)) : a < 0;
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
std::int64_t Times(std::int64_t a, std::int64_t b) { return Saturated(a, b, true); }
std::int64_t Plus(std::int64_t a, std::int64_t b) { return Saturated(a, b, false); }

// The monthly window of `now` (its own month's once its week has come, else the previous month's).
bool InMonthlyWindow(const MonthlyConfig& monthly, Platform::DateTime now) {
    if (!monthly.Start || !monthly.Duration) {
        return false;
    }
    const MonthlyStartDateConfig& start = *monthly.Start;
    const MonthlyDurationConfig& length = *monthly.Duration;

    Platform::DateTime month(now.Year(), now.Month(), 1);
    // The week of the month: 1 plus the Sundays after the 1st, up to and including today.
    const std::int64_t daysSinceFirst = (now.Date().Ticks() - month.Ticks()) / TimeSpan::TicksPerDay;
    const int firstWeekday = static_cast<int>(month.DayOfWeek());
    const std::int64_t daysToFirstSunday = (7 - firstWeekday) % 7 == 0 ? 7 : 7 - firstWeekday;
    const std::int64_t sundays =
        daysSinceFirst < daysToFirstSunday ? 0 : 1 + (daysSinceFirst - daysToFirstSunday) / 7;
    if (1 + sundays < start.Week) {
        // Before the first month of the calendar there is no window to be in.
        if (now.Month() == 1 && now.Year() <= 1) return false;
        month = now.Month() == 1 ? Platform::DateTime(now.Year() - 1, 12, 1)
                                 : Platform::DateTime(now.Year(), now.Month() - 1, 1);
    }
    // The Sunday that opens week 2 of that month, then the schedule; all in ticks so that
    // out-of-range schedules move the window without leaving the calendar's range unchecked.
    const std::int64_t secondWeek =
        month.Ticks() + (7 - static_cast<std::int64_t>(month.DayOfWeek())) * TimeSpan::TicksPerDay;
    std::int64_t opens = secondWeek;
    opens = Plus(opens, Times(7LL * start.Week - 14, TimeSpan::TicksPerDay));
    opens = Plus(opens, Times(static_cast<std::int64_t>(start.DayOfWeek), TimeSpan::TicksPerDay));
    opens = Plus(opens, Times(start.Hour, TimeSpan::TicksPerHour));
    opens = Plus(opens, Times(start.Minutes, TimeSpan::TicksPerMinute));
    opens = Plus(opens, Times(start.Seconds, TimeSpan::TicksPerSecond));
    std::int64_t closes = opens;
    closes = Plus(closes, Times(length.Days, TimeSpan::TicksPerDay));
    closes = Plus(closes, Times(length.Hours, TimeSpan::TicksPerHour));
    closes = Plus(closes, Times(length.Minutes, TimeSpan::TicksPerMinute));
    closes = Plus(closes, Times(length.Seconds, TimeSpan::TicksPerSecond));
    return opens <= now.Ticks() && now.Ticks() < closes;
}

}  // namespace

bool PlaythroughWindowUtil::IsAvailable(const PlaythroughConfig& config, Platform::DateTime now) {
    if (!config.IsLimited) {
        return true;
    }
    if (config.IsMonthly) {
        return config.MonthlyConfig != nullptr && InMonthlyWindow(*config.MonthlyConfig, now);
    }
    const auto window = FixedWindow(config);
    return window && window->first.Ticks() <= now.Ticks() && now.Ticks() < window->second.Ticks();
}

std::optional<std::pair<Platform::DateTime, Platform::DateTime>> PlaythroughWindowUtil::FixedWindow(
    const PlaythroughConfig& config) {
    if (!config.Start || !config.End) return std::nullopt;
    try {
        return std::make_pair(config.Start->ToDateTime(), config.End->ToDateTime());
    } catch (const std::out_of_range& error) {
        Platform::Debug::LogError("Playthrough " + std::to_string(config.Index) + " has no window: " + error.what());
        return std::nullopt;
    }
}

}  // namespace POCO::Playthrough
