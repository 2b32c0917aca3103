#pragma once

#include "platform/time/DateTime.h"

namespace Platform {

// Source of the current time. The system clock is the only place that reads the wall clock.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

}  // namespace Platform
