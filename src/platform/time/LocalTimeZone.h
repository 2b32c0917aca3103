#pragma once

#include "platform/time/TimeSpan.h"

namespace Platform {

// The zone that DateTime treats as local: a fixed offset from UTC, UTC until set. The app sets it
// once from the device; tests set what they need and call Release in tear-down.
class LocalTimeZone {
public:
    // Whole minutes within +-14 hours, else std::out_of_range.
    static void SetUtcOffset(TimeSpan offset);
    static TimeSpan UtcOffset();
    static void Release();
};

}  // namespace Platform
