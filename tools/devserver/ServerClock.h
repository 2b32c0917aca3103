#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace DevServer {

// The server's clock in date-time ticks (100 ns since 0001-01-01, UTC), and its weekly maintenance.
class ServerClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    ServerClock(int maintenanceDay, int maintenanceHour);

    // The system clock moved by OffsetTicks: a run that has to cross a boundary (an event's end,
    // server midnight) starts the server that far ahead of, or behind, real time.
    static std::int64_t NowTicks();
    // Sets OffsetTicks so that the clock reads `startTicks` now (real time when not given), then
    // runs `offsetSeconds` ahead of that.
    static void Start(std::optional<std::int64_t> startTicks, long long offsetSeconds);
    // Atomic: the developer's clock route moves it while other requests read it.
    static inline std::atomic<std::int64_t> OffsetTicks{0};
    // The latest moment the developer's clock may stand at: the date type's last tick less a year,
    // the room the server's own sums on the clock (a maintenance slot, a chest's end, a code's
    // lapse, a month's login day) need to stay dates.
    static constexpr std::int64_t LatestTicks = 3'155'378'975'999'999'999 - 366 * TicksPerDay;
    // Moves the clock forward by `seconds` (0 or more); refused, the clock unchanged, when the
    // moved clock would pass LatestTicks. Moves made at once from several requests add up within it.
    [[nodiscard]] static bool Advance(std::int64_t seconds);
    // The first slot on the maintenance weekday at the maintenance hour strictly after `now`.
    std::int64_t NextMaintenanceTicks(std::int64_t now) const;

private:
    int day_;   // 0 Sunday .. 6 Saturday
    int hour_;  // 0 .. 23
};

}  // namespace DevServer
