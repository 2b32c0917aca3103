#pragma once

#include "net/records/base/Record.h"

namespace TO {

// An administration request: maintenance on or off.
struct MaintenanceTO {
    bool Status = false;
    Wire::Text Password;

    static constexpr auto WireKeys = Wire::Keys<MaintenanceTO>(
        Wire::Key<0>(&MaintenanceTO::Status, "Status"),
        Wire::Key<1>(&MaintenanceTO::Password, "Password"));
};

using MaintenanceTOFormatter = Wire::Formatter<MaintenanceTO>;

}  // namespace TO
