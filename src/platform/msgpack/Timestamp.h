#pragma once

#include <cstdint>
#include <optional>

#include "platform/time/DateTime.h"

namespace Platform::MsgPack {

// The instant of the timestamp extension: seconds since 1970-01-01 UTC and a nanosecond part
// below one second.
struct Timestamp {
    std::int64_t Seconds = 0;
    std::uint32_t Nanoseconds = 0;

    bool operator==(const Timestamp&) const = default;

    // A UTC value is taken as it is; Local and Unspecified go through the local zone, except the
    // unspecified minimum (the default of every date-time member), which is written as the UTC
    // minimum so that it never depends on the zone nor falls before year 1.
    static Timestamp FromDateTime(const DateTime& value);
    // The UTC date-time of the instant, none when it lies outside year 1 to 9999. Nanoseconds
    // below 100 are dropped, as ticks cannot hold them.
    std::optional<DateTime> ToUtcDateTime() const;
};

}  // namespace Platform::MsgPack
