#pragma once

#include "net/service/IOfflineGame.h"

namespace Corvane::App {

// What the player service's offline mock reads of the running game: the server clock, the level
// being played, the rename price and class-skill slots of the configuration, whether an interface
// tutorial runs (one holds a mock scope while it does) and the login reward the player collects
// next. The game installs one for the run.
class OfflineGame : public Network::Service::IOfflineGame {
public:
    std::optional<Platform::DateTime> ServerNow() const override;
    std::int32_t CurrentLevelLuckyCharmRate() const override;
    std::int32_t ChangeBossNamePrice() const override;
    std::int32_t MaximumClassSkillSlots() const override;
    bool TutorialRunning() const override;
    // The game holds no tutorial rewards configuration yet, so there is no raid reward to give.
    std::shared_ptr<POCO::RewardInfo> TutorialRaidReward() const override;
    std::shared_ptr<POCO::RewardInfo> DailyLoginReward() const override;
};

}  // namespace Corvane::App
