#pragma once

#include <functional>
#include <memory>

#include "net/records/rewards/RewardInfo.h"
#include "screens/map/results/IDoubleRewardPopups.h"

namespace Corvane::GUI::Panels {

// The double-reward offer through the popup handler: the template "DoubleRewardConfirmationPopup" of
// "popups/doublereward", set up with the rewards and the price. `result` runs once with the player's
// choice after the popup was asked to close, and with false when the popup cannot open at all
// (blocked popups, a missing template), so the opener never waits for ever.
class DoubleRewardPopups final : public IDoubleRewardPopups {
public:
    static constexpr const char* PopupPath = "DoubleRewardConfirmationPopup";
    static constexpr const char* PopupBundlePath = "popups/doublereward";

    void OpenDoubleRewardPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, int price,
                               std::function<void(bool confirmed)> result) override;
};

}  // namespace Corvane::GUI::Panels
