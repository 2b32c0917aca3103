#pragma once

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Platform {

// The zone that DateTime treats as local: a fixed offset from UTC (UTC until set), or the device's
// own zone, whose offset follows its daylight-saving rules and so depends on the instant asked
// about. The app turns to the device's zone once at start; tests set a fixed offset and call
// Release in tear-down.
class LocalTimeZone {
public:
    // Whole minutes within +-14 hours, else std::out_of_range.
    static void SetUtcOffset(TimeSpan offset);
    // From now on the offset is the operating system's for its zone (the TZ rules) at each instant.
    static void UseDeviceZone();
    // The offset at the current time of the installed clock.
    static TimeSpan UtcOffset();
    // The offset in force at `instant`; a Local or Unspecified value is read as a UTC instant.
    static TimeSpan UtcOffsetAt(DateTime instant);
    static void Release();
};

}  // namespace Platform
