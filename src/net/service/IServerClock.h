#pragma once

#include "platform/time/DateTime.h"

namespace Corvane::Network::Service {

// The game manager's server clock and maintenance state, kept current from every answer.
class IServerClock {
public:
    virtual ~IServerClock() = default;

    // serverTimeSkew: seconds the device clock is ahead of the server; rawServerTime: the server
    // time of the answer (UTC); timeSinceStartup: the engine's real time when it arrived.
    virtual void SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) = 0;
    // The next maintenance (UTC); one at or before the current server time starts it at once.
    virtual void SetMaintenanceTime(Platform::DateTime maintenanceTime) = 0;
    // The server reports that a maintenance has happened.
    virtual void OnMaintenance() = 0;
};

}  // namespace Corvane::Network::Service
