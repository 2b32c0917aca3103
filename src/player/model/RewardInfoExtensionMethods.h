#pragma once

#include <string>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Players {

// A reward described for the interface's labels.
class RewardInfoExtensionMethods {
public:
    // One line of the reward's gold and rubies, each amount in its currency's colour ("[FFCD63]" gold,
    // "[FF5858]" rubies) before its singular or plural word; the ruby part starts with ","
    // after a gold part and with a blank alone. Empty for a reward of neither.
    static std::string GetRewardDescriptionWithColor(const POCO::RewardInfo& rewardInfo);
};

}  // namespace Corvane::Players
