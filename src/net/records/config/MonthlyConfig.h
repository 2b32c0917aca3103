/*
 * Joins an opening rule and a length into one monthly window, each held in its own record.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/config/MonthlyDurationConfig.h"
#include "net/records/config/MonthlyStartDateConfig.h"

namespace POCO::Playthrough {

// A window that comes back every month (PlaythroughWindow).
struct MonthlyConfig {
    // Either pointer can be null, so both need a test before a window is computed from them.
    std::shared_ptr<POCO::Playthrough::MonthlyStartDateConfig> Start;
    std::shared_ptr<POCO::Playthrough::MonthlyDurationConfig> Duration;

    static constexpr auto WireKeys = Wire::Keys<MonthlyConfig>(
        Wire::Key<0>(&MonthlyConfig::Start, "Start"),
        Wire::Key<1>(&MonthlyConfig::Duration, "Duration"));
};

using MonthlyConfigFormatter = Wire::Formatter<MonthlyConfig>;

}  // namespace POCO::Playthrough
