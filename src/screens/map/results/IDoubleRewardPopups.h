#pragma once

#include <functional>
#include <memory>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::GUI::Panels {

// Opens the popup that offers to double a reward for `price` rubies (0: for a video) and calls
// `result` once with the player's choice, the popup already closed. Installed by the composition
// root; none: no offer is made.
class IDoubleRewardPopups {
public:
    virtual ~IDoubleRewardPopups() = default;
    virtual void OpenDoubleRewardPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, int price,
                                       std::function<void(bool confirmed)> result) = 0;

    static inline IDoubleRewardPopups* Current = nullptr;
};

}  // namespace Corvane::GUI::Panels
