#pragma once

#include <cstdint>
#include <optional>

#include "platform/time/DateTime.h"

namespace Corvane::Network::Service {

// What the offline mock's local answers need of the game above the server connection: the
// server clock, the level being played and two configuration values. Without one installed the
// answers change no energy, take no rename price and allow three class skills.
class IOfflineGame {
public:
    virtual ~IOfflineGame() = default;
    // The server clock's current time, when it is known.
    virtual std::optional<Platform::DateTime> ServerNow() const = 0;
    // The energy that playing the current level costs.
    virtual std::int32_t CurrentLevelLuckyCharmRate() const = 0;
    virtual std::int32_t ChangeBossNamePrice() const = 0;
    virtual std::int32_t MaximumClassSkillSlots() const = 0;
};

}  // namespace Corvane::Network::Service
