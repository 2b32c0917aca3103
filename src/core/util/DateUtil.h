#pragma once

#include "platform/time/DateTime.h"

#include <concepts>
#include <stdexcept>
#include <type_traits>

namespace Corvane::Util {

// Whether a time window is happening now: plain windows, the playthrough windows of the server
// configuration, and windows that open every month.
class DateUtil {
public:
    // The monthly rule in plain numbers: the window opens in week `Week` of the month on weekday
    // `DayOfWeek` (Sunday 0) at Hour:Minutes:Seconds and lasts the given duration.
    struct MonthlyWindow {
        int Week = 0;
        int DayOfWeek = 0;
        int Hour = 0;
        int Minutes = 0;
        int Seconds = 0;
        int DurationDays = 0;
        int DurationHours = 0;
        int DurationMinutes = 0;
        int DurationSeconds = 0;
    };

    static bool IsHappeningNow(Platform::DateTime start, Platform::DateTime end, Platform::DateTime now);
    static bool IsHappeningNow(const MonthlyWindow& window, Platform::DateTime now);

    // A playthrough configuration record: `IsMonthly`, `Start`, `End` (server date records) and
    // `MonthlyConfig`. Records may be held by value or by pointer; a missing one is not happening.
    template <class TPlaythroughConfig>
        requires requires(const TPlaythroughConfig& c) { c.IsMonthly; c.MonthlyConfig; c.Start; c.End; }
    static bool IsHappeningNow(const TPlaythroughConfig& config, Platform::DateTime now) {
        if (config.IsMonthly) return IsHappeningNowMonthly(config.MonthlyConfig, now);
        const auto* start = Deref(config.Start);
        const auto* end = Deref(config.End);
        if (start == nullptr || end == nullptr) return false;
        try {
            return IsHappeningNow(ToDate(*start), ToDate(*end), now);
        } catch (const std::out_of_range&) {
            return false;  // a date that does not exist never contains now
        }
    }

    // A monthly configuration record: `Start` (`Week`, `DayOfWeek`, `Hour`, `Minutes`, `Seconds`) and
    // `Duration` (`Days`, `Hours`, `Minutes`, `Seconds`).
    template <class TMonthlyConfig>
    static bool IsHappeningNowMonthly(const TMonthlyConfig& config, Platform::DateTime now) {
        const auto* monthly = Deref(config);
        if (monthly == nullptr) return false;
        const auto* start = Deref(monthly->Start);
        const auto* duration = Deref(monthly->Duration);
        if (start == nullptr || duration == nullptr) return false;
        MonthlyWindow w;
        w.Week = start->Week;
        w.DayOfWeek = start->DayOfWeek;
        w.Hour = start->Hour;
        w.Minutes = start->Minutes;
        w.Seconds = start->Seconds;
        w.DurationDays = duration->Days;
        w.DurationHours = duration->Hours;
        w.DurationMinutes = duration->Minutes;
        w.DurationSeconds = duration->Seconds;
        return IsHappeningNow(w, now);
    }

    // Week of year of `time` minus that of `first`, plus one; weeks start on Sunday and week 1 holds
    // 1 January.
    static int GetWeekOfMonth(Platform::DateTime time, Platform::DateTime first);
    static int GetWeekOfYear(Platform::DateTime time);

private:
    template <class T>
    static auto Deref(const T& value) {
        if constexpr (requires { value.get(); }) {
            return value.get();
        } else if constexpr (std::is_pointer_v<T>) {
            return value;
        } else {
            return &value;
        }
    }

    // A server date record converts itself when it can; otherwise it is read field by field.
    template <class TDate>
    static Platform::DateTime ToDate(const TDate& date) {
        if constexpr (requires { { date.ToDateTime() } -> std::convertible_to<Platform::DateTime>; }) {
            return date.ToDateTime();
        } else {
            return Platform::DateTime(date.Year, date.Month, date.Day, date.Hour, date.Minutes, date.Seconds,
                                      static_cast<Platform::DateTimeKind>(date.Kind));
        }
    }
};

}  // namespace Corvane::Util
