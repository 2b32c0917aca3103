#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Shop {

// The single reward popup the event shop shows its rewards in (every icon kind), closed when it
// reports; `closed` then runs once. The composition root installs the world-map screens' popup;
// without one the rewards are applied and nothing is shown.
class IShopRewardPopup {
public:
    virtual ~IShopRewardPopup() = default;
    virtual void Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey,
                      const std::string& subtitleKey, const std::string& buttonLabelKey,
                      std::function<void()> closed) = 0;

    static inline IShopRewardPopup* Current = nullptr;
};

}  // namespace Corvane::Shop
