/*
 * Tests whether a boost still runs and works out its extended end.
 */
#include "net/records/config/BoostUtil.h"

#include "platform/time/TimeSpan.h"

namespace POCO::Boss {

bool BoostUtil::IsActive(Platform::DateTime end, Platform::DateTime now) { return now <= end; }

Platform::DateTime BoostUtil::Extend(Platform::DateTime end, Platform::DateTime now, std::int32_t hours) {
    // With an end of 10:00, buying 2 hours at 09:00 gives 12:00, and at 11:00 gives 13:00.
    const Platform::DateTime from = IsActive(end, now) ? end : now;
    return from + Platform::TimeSpan(static_cast<std::int64_t>(hours) * Platform::TimeSpan::TicksPerHour);
}

}  // namespace POCO::Boss
