#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/handler/DailyLoginReward.h"

namespace Corvane::LoginRewards {

// The login rewards of one calendar month: its number (Id), the key of its title and the day
// rewards, day 1 first. A clone shares the day rewards with the bundle it was made from.
class DailyLoginRewardBundle {
public:
    int Id = 0;
    std::string BundleName;
    std::shared_ptr<std::vector<DailyLoginReward>> LoginRewards = std::make_shared<std::vector<DailyLoginReward>>();

    DailyLoginRewardBundle Clone() const { return *this; }
    int Count() const { return LoginRewards ? static_cast<int>(LoginRewards->size()) : 0; }
};

}  // namespace Corvane::LoginRewards
