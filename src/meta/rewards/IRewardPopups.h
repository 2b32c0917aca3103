#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/rewards/RewardInfo.h"
#include "player/handler/DailyLoginReward.h"

namespace Corvane::LoginRewards {

// The reward popups the daily screens open, whose classes belong to the screens above: the choice of
// one reward among several (a login day with several items or treasure chests) and the rewards popup
// in which granted chests are opened. Each popup reports once, and the implementation closes it. The
// composition root installs the game's; without one nothing opens and the result never comes.
class IRewardPopups {
public:
    virtual ~IRewardPopups() = default;
    // `title` is a text, `confirmKey` the key of the confirm button's text; `result` says whether
    // the player confirmed a choice.
    virtual void OpenRewardChoicePopup(const std::vector<DailyLoginReward>& choices, const std::string& title,
                                       const std::string& confirmKey, std::function<void(bool confirmed)> result) = 0;
    // The granted reward under the title and description keys; `closed` once the player has closed it.
    virtual void OpenRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& reward, const std::string& titleKey,
                                  const std::string& descriptionKey, std::function<void()> closed) = 0;

    static inline IRewardPopups* Current = nullptr;
};

}  // namespace Corvane::LoginRewards
