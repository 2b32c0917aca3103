#pragma once

#include "meta/rewards/IRewardPopups.h"

namespace Corvane::Game {

// The daily screens' reward popups in the game: the choice popup is the handler's reward popup, a
// reward confirmation popup with one day slot per choice; the rewards popup is the raid rewards
// popup, whose chests open there. Each closes its popup in its result and reports once, also when it
// cannot open (the choice then reads as not confirmed).
class DailyRewardPopups final : public LoginRewards::IRewardPopups {
public:
    void OpenRewardChoicePopup(const std::vector<LoginRewards::DailyLoginReward>& choices, const std::string& title,
                               const std::string& confirmKey, std::function<void(bool confirmed)> result) override;
    void OpenRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& reward, const std::string& titleKey,
                          const std::string& descriptionKey, std::function<void()> closed) override;
};

}  // namespace Corvane::Game
