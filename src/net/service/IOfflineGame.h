#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "net/records/rewards/RewardInfo.h"
#include "platform/time/DateTime.h"

namespace Corvane::Network::Service {

// What the offline mock's local answers need of the game above the server connection: the
// server clock, the level being played, configuration values, the tutorials and the login rewards.
// The game installs one for the run; without one the answers change no energy, take no rename
// price, allow three class skills, give no raid reward and no login reward.
class IOfflineGame {
public:
    virtual ~IOfflineGame() = default;
    // The server clock's current time, when it is known.
    virtual std::optional<Platform::DateTime> ServerNow() const = 0;
    // The energy that playing the current level costs.
    virtual std::int32_t CurrentLevelLuckyCharmRate() const = 0;
    virtual std::int32_t ChangeBossNamePrice() const = 0;
    virtual std::int32_t MaximumClassSkillSlots() const = 0;
    // Whether an interface tutorial is running now.
    virtual bool TutorialRunning() const = 0;
    // The tutorial rewards' raid reward for the unit type of the player's current boss; null when
    // they hold none for it.
    virtual std::shared_ptr<POCO::RewardInfo> TutorialRaidReward() const = 0;
    // The currencies of the login reward the player collects next (the day's item left out); null
    // when the catalogue or the player is not there, or the player's day lies outside the month.
    virtual std::shared_ptr<POCO::RewardInfo> DailyLoginReward() const = 0;
};

}  // namespace Corvane::Network::Service
