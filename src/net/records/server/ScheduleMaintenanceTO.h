#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO {

// An administration request: a maintenance some minutes from now.
struct ScheduleMaintenanceTO {
    Wire::Text Password;
    std::int32_t MinutesFromNow = 0;

    static constexpr auto WireKeys = Wire::Keys<ScheduleMaintenanceTO>(
        Wire::Key<0>(&ScheduleMaintenanceTO::Password, "Password"),
        Wire::Key<1>(&ScheduleMaintenanceTO::MinutesFromNow, "MinutesFromNow"));
};

using ScheduleMaintenanceTOFormatter = Wire::Formatter<ScheduleMaintenanceTO>;

}  // namespace TO
