#pragma once

#include "platform/time/DateTime.h"

namespace Corvane::Util {

// What the core reads of the game manager: the server clock. The game manager implements it, and the
// registry finds it in the scene at stage S.
class IServerClock {
public:
    virtual ~IServerClock() = default;
    // The last server time received plus the real time elapsed since; every time-dependent
    // feature reads this instead of the device clock.
    virtual Platform::DateTime ServerDateSkewed() const = 0;
};

}  // namespace Corvane::Util
