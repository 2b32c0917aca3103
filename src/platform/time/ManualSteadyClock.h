#pragma once

#include "platform/time/ISteadyClock.h"

namespace Platform {

// A steady clock that moves only when told, so that a wait's deadline falls on a step a test
// chooses, however fast the machine runs.
class ManualSteadyClock final : public ISteadyClock {
public:
    double Seconds() const override { return seconds_; }
    // A negative step is ignored: a steady clock never goes back.
    void Advance(double seconds);

private:
    double seconds_ = 0.0;
};

}  // namespace Platform
