#pragma once

#include "net/service/IOfflineGame.h"

namespace Corvane::App {

// What the player service's offline mock reads of the running game: the server clock, the level
// being played, the rename price and class-skill slots of the configuration, whether an interface
// tutorial runs (the tutorial manager's word), the holder's tutorial raid reward for the current
// boss and the login reward the player collects next. The game installs one for the run.
class OfflineGame : public Network::Service::IOfflineGame {
public:
    std::optional<Platform::DateTime> ServerNow() const override;
    std::int32_t CurrentLevelLuckyCharmRate() const override;
    std::int32_t ChangeBossNamePrice() const override;
    std::int32_t MaximumClassSkillSlots() const override;
    bool TutorialRunning() const override;
    // A fresh copy each time, so what the raid's screens do with it never reaches the holder; null
    // without the holder's tutorial rewards, a player with a current boss, or an entry for its type.
    std::shared_ptr<POCO::RewardInfo> TutorialRaidReward() const override;
    std::shared_ptr<POCO::RewardInfo> DailyLoginReward() const override;
};

}  // namespace Corvane::App
