/*
 * Gives a window's length as four parts that are added together.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Playthrough {

// How long each monthly window stays open.
struct MonthlyDurationConfig {
    // The total is the sum of the parts: 1 day, 2 hours and 30 minutes make 95400 seconds. All
    // zero means no length.
    std::int32_t Days = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;

    static constexpr auto WireKeys = Wire::Keys<MonthlyDurationConfig>(
        Wire::Key<0>(&MonthlyDurationConfig::Days, "Days"),
        Wire::Key<1>(&MonthlyDurationConfig::Hours, "Hours"),
        Wire::Key<2>(&MonthlyDurationConfig::Minutes, "Minutes"),
        Wire::Key<3>(&MonthlyDurationConfig::Seconds, "Seconds"));
};

using MonthlyDurationConfigFormatter = Wire::Formatter<MonthlyDurationConfig>;

}  // namespace POCO::Playthrough
