#include "ServerClock.h"

#include <chrono>

namespace DevServer {

ServerClock::ServerClock(int maintenanceDay, int maintenanceHour) : day_(maintenanceDay), hour_(maintenanceHour) {}

std::int64_t ServerClock::NowTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpochTicks + sinceEpoch * 10 + OffsetTicks;
}

std::int64_t ServerClock::NextMaintenanceTicks(std::int64_t now) const {
    // 0001-01-01 was a Monday.
    const std::int64_t midnight = now - now % TicksPerDay;
    const int today = static_cast<int>((now / TicksPerDay + 1) % 7);
    const int ahead = (day_ - today + 7) % 7;
    std::int64_t slot = midnight + ahead * TicksPerDay + hour_ * TicksPerHour;
    if (slot <= now) {
        slot += 7 * TicksPerDay;
    }
    return slot;
}

}  // namespace DevServer
