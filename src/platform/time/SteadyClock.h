#pragma once

#include "platform/time/ISteadyClock.h"

namespace Platform {

// The machine's monotonic clock.
class SteadyClock final : public ISteadyClock {
public:
    double Seconds() const override;
};

}  // namespace Platform
