#pragma once

#include "net/service/IServerClock.h"

namespace Corvane::Game {

// The server time of every answer, handed to the game manager's clock, so that the calendar, the
// VIP watchers and every other rule on the server clock follow the server (and a server whose
// clock was moved ahead). The maintenance news of the answers is not passed on here: the
// maintenance countdown is not installed through this clock.
class AnswerServerClock final : public Network::Service::IServerClock {
public:
    void SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) override;
    void SetMaintenanceTime(Platform::DateTime maintenanceTime) override { (void)maintenanceTime; }
    void OnMaintenance() override {}
};

}  // namespace Corvane::Game
