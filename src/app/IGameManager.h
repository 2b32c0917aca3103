#pragma once

#include "platform/time/DateTime.h"

namespace Corvane::App {

// What the core reads of the game manager: the server clock. The game manager is a singleton
// scene component that implements this.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    // The last server time received plus the real time elapsed since; every time-dependent
    // feature reads this instead of the device clock.
    virtual Platform::DateTime ServerDateSkewed() const = 0;
};

}  // namespace Corvane::App
