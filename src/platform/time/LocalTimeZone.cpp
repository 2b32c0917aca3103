#include "platform/time/LocalTimeZone.h"

#include <ctime>
#include <stdexcept>

namespace Platform {
namespace {

struct Zone {
    bool Device = false;
    TimeSpan Fixed;
};

Zone& Current() {
    static Zone zone;
    return zone;
}

const TimeSpan& Limit() {
    static const TimeSpan limit(14, 0, 0);
    return limit;
}

// The operating system's offset for its zone at a Unix second; a second it cannot place (before or
// after what its calendar holds) reads as UTC rather than as a made-up offset.
TimeSpan DeviceOffsetAt(std::int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero;
    const TimeSpan offset(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
    // Zones of the past were a few seconds off whole minutes; whatever lies beyond a day's swing is
    // no offset at all.
    if (offset > Limit() || offset < -Limit()) return TimeSpan::Zero;
    return offset;
}

}  // namespace

void LocalTimeZone::SetUtcOffset(TimeSpan offset) {
    if (offset > Limit() || offset < -Limit() || offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw std::out_of_range("LocalTimeZone: offset must be whole minutes within 14 hours");
    }
    Current() = Zone{false, offset};
}

void LocalTimeZone::UseDeviceZone() {
    // The rules are read again from the environment, so a zone changed since the last read counts.
    ::tzset();
    Current() = Zone{true, TimeSpan::Zero};
}

TimeSpan LocalTimeZone::UtcOffset() {
    if (!Current().Device) return Current().Fixed;
    return UtcOffsetAt(DateTime::UtcNow());
}

TimeSpan LocalTimeZone::UtcOffsetAt(DateTime instant) {
    if (!Current().Device) return Current().Fixed;
    const std::int64_t ticks = instant.Ticks() - DateTime::UnixEpochTicks;
    // Floor division, so an instant before 1970 lands on the second that holds it.
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return DeviceOffsetAt(seconds);
}

void LocalTimeZone::Release() { Current() = Zone{}; }

}  // namespace Platform
