/*
 * Fixes an opening moment by its place in the month, not by a date, so the calendar day differs
 * from month to month.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "platform/time/DayOfWeek.h"

namespace POCO::Playthrough {

// When each month's window opens: week of the month from 1, weekday, time of day.
struct MonthlyStartDateConfig {
    // Counting starts at 1, so the default 0 names no week and has to be filled.
    std::int32_t Week = 0;
    Platform::DayOfWeek DayOfWeek{};
    // No time zone travels with the time of day.
    std::int32_t Hour = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;

    static constexpr auto WireKeys = Wire::Keys<MonthlyStartDateConfig>(
        Wire::Key<0>(&MonthlyStartDateConfig::Week, "Week"),
        Wire::Key<1>(&MonthlyStartDateConfig::DayOfWeek, "DayOfWeek"),
        Wire::Key<2>(&MonthlyStartDateConfig::Hour, "Hour"),
        Wire::Key<3>(&MonthlyStartDateConfig::Minutes, "Minutes"),
        Wire::Key<4>(&MonthlyStartDateConfig::Seconds, "Seconds"));
};

using MonthlyStartDateConfigFormatter = Wire::Formatter<MonthlyStartDateConfig>;

}  // namespace POCO::Playthrough
