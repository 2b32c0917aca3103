#include "core/util/DateUtil.h"

#include "platform/time/TimeSpan.h"

#include <algorithm>

namespace Corvane::Util {
namespace {
using Platform::DateTime;
using Platform::TimeSpan;

// Authored and server windows are plain numbers; a window that would run past either end of the
// calendar is cut at that end instead of failing.
DateTime AddClamped(DateTime value, __int128 ticks) {
    __int128 result = static_cast<__int128>(value.Ticks()) + ticks;
    result = std::clamp<__int128>(result, 0, DateTime::MaxTicks);
    return DateTime(static_cast<std::int64_t>(result), value.Kind());
}

__int128 Span(__int128 days, __int128 hours, __int128 minutes, __int128 seconds) {
    return days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
           seconds * TimeSpan::TicksPerSecond;
}
}  // namespace

bool DateUtil::IsHappeningNow(DateTime start, DateTime end, DateTime now) { return start <= now && now < end; }

int DateUtil::GetWeekOfYear(DateTime time) {
    const DateTime firstOfYear(time.Year(), 1, 1);
    const int offset = static_cast<int>(firstOfYear.DayOfWeek());  // Sunday starts a week
    return (time.DayOfYear() - 1 + offset) / 7 + 1;
}

int DateUtil::GetWeekOfMonth(DateTime time, DateTime first) { return GetWeekOfYear(time) - GetWeekOfYear(first) + 1; }

bool DateUtil::IsHappeningNow(const MonthlyWindow& w, DateTime now) {
    DateTime first(now.Year(), now.Month(), 1, 0, 0, 0, now.Kind());
    if (GetWeekOfMonth(now, first) < w.Week) {
        // This month's window has not begun yet: the one that may still be open began last month.
        if (first.Year() == 1 && first.Month() == 1) return false;
        first = first.AddMonths(-1);
    }
    const int weekday = static_cast<int>(first.DayOfWeek());
    const DateTime sunday = AddClamped(first, Span(7 - weekday, 0, 0, 0));
    const DateTime start =
        AddClamped(sunday, Span(static_cast<__int128>(7) * w.Week - 14 + w.DayOfWeek, w.Hour, w.Minutes, w.Seconds));
    const DateTime end =
        AddClamped(start, Span(w.DurationDays, w.DurationHours, w.DurationMinutes, w.DurationSeconds));
    return start <= now && now < end;
}

}  // namespace Corvane::Util
