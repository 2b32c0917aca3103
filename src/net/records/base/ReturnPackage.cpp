/*
 * Converts the envelope's maintenance ticks to a UTC date-time; counts outside 1 to MaxTicks give
 * none instead of throwing.
 */
#include "net/records/base/ReturnPackage.h"

namespace POCO::Misc {

std::optional<Platform::DateTime> ReturnPackage::NextMaintenance() const {
    if (MaintenanceTime <= 0 || MaintenanceTime > Platform::DateTime::MaxTicks) {
        return std::nullopt;
    }
    return Platform::DateTime(MaintenanceTime, Platform::DateTimeKind::Utc);
}

}  // namespace POCO::Misc
