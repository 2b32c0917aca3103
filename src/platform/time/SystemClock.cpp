#include "platform/time/SystemClock.h"

#include <chrono>

namespace Platform {

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    // system_clock counts from the Unix epoch (guaranteed since C++20).
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
                           system_clock::now().time_since_epoch())
                           .count();
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

}  // namespace Platform
