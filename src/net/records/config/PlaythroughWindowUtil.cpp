#include "net/records/config/PlaythroughWindowUtil.h"

#include <cstdint>
#include <stdexcept>

#include "platform/time/TimeSpan.h"

namespace POCO::Playthrough {

namespace {

using Platform::TimeSpan;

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
        month = now.Month() == 1 ? Platform::DateTime(now.Year() - 1, 12, 1)
                                 : Platform::DateTime(now.Year(), now.Month() - 1, 1);
    }
    // The Sunday that opens week 2 of that month, then the schedule; all in ticks so that
    // out-of-range schedules move the window without leaving the calendar's range unchecked.
    const std::int64_t secondWeek =
        month.Ticks() + (7 - static_cast<std::int64_t>(month.DayOfWeek())) * TimeSpan::TicksPerDay;
    const std::int64_t opens = secondWeek + (7LL * start.Week - 14) * TimeSpan::TicksPerDay +
                               static_cast<std::int64_t>(start.DayOfWeek) * TimeSpan::TicksPerDay +
                               start.Hour * TimeSpan::TicksPerHour + start.Minutes * TimeSpan::TicksPerMinute +
                               start.Seconds * TimeSpan::TicksPerSecond;
    const std::int64_t closes = opens + length.Days * TimeSpan::TicksPerDay + length.Hours * TimeSpan::TicksPerHour +
                                length.Minutes * TimeSpan::TicksPerMinute + length.Seconds * TimeSpan::TicksPerSecond;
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
    if (!config.Start || !config.End) {
        return false;
    }
    try {
        const auto opens = config.Start->ToDateTime();
        const auto closes = config.End->ToDateTime();
        return opens && closes && opens->Ticks() <= now.Ticks() && now.Ticks() < closes->Ticks();
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace POCO::Playthrough
