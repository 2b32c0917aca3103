/*
 * Keeps one process-wide offset over the system clock: Start sets it, Advance raises it and
 * NowTicks adds it to the real time. The maintenance slot depends only on the ticks passed in.
 */
#include "ServerClock.h"

#include <chrono>

namespace DevServer {

ServerClock::ServerClock(int maintenanceDay, int maintenanceHour) : day_(maintenanceDay), hour_(maintenanceHour) {}

std::int64_t ServerClock::NowTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpochTicks + sinceEpoch * 10 + OffsetTicks;
}

void ServerClock::Start(std::optional<std::int64_t> startTicks, long long offsetSeconds) {
    // Zeroed first so that NowTicks below reads real time.
    OffsetTicks = 0;
    const std::int64_t from = startTicks ? *startTicks - NowTicks() : 0;
    OffsetTicks = from + offsetSeconds * TicksPerSecond;
}

bool ServerClock::Advance(std::int64_t seconds) {
    // Bounding the seconds first keeps their product with TicksPerSecond from overflowing.
    if (seconds < 0 || seconds > (LatestTicks - UnixEpochTicks) / TicksPerSecond) return false;
    std::int64_t offset = OffsetTicks.load();
    while (true) {
        const std::int64_t unmoved = NowTicks() - offset;
        const std::int64_t moved = offset + seconds * TicksPerSecond;
        // Compared as a distance, so the sum itself never leaves the 64 bits.
        if (moved > LatestTicks - unmoved) return false;
        // A failed exchange reloads `offset`, so the next round checks the limit afresh.
        if (OffsetTicks.compare_exchange_weak(offset, moved)) return true;
    }
}

std::int64_t ServerClock::NextMaintenanceTicks(std::int64_t now) const {
    // 0001-01-01 was a Monday.
    const std::int64_t midnight = now - now % TicksPerDay;
    const int today = static_cast<int>((now / TicksPerDay + 1) % 7);
    // The 7 keeps the remainder from going negative: Wednesday (3) to Monday (1) gives (1 - 3 + 7)
    // % 7 = 5 days.
    const int ahead = (day_ - today + 7) % 7;
    std::int64_t slot = midnight + ahead * TicksPerDay + hour_ * TicksPerHour;
    if (slot <= now) {
        slot += 7 * TicksPerDay;
    }
    return slot;
}

}  // namespace DevServer
