#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/records/rewards/RewardInfo.h"
#include "screens/map/results/IChestOpeningPopups.h"

namespace Corvane::UI {
class GenericConfirmationPopup;
}

namespace Corvane::GUI::Panels {

// The chest-opening popups through the popup handler: the popup template "OpenChestPopup" of
// "popups/openchest", filled with a reward's cages and boosters. `closed` runs once, after the popup
// has confirmed and been asked to close, and also when the popup cannot open at all (blocked popups,
// a missing template), so the opener never waits for ever.
class ChestOpeningPopups final : public IChestOpeningPopups {
public:
    static constexpr const char* PopupPath = "OpenChestPopup";
    static constexpr const char* PopupBundlePath = "popups/openchest";

    void OpenChestOpeningPopup(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> closed) override;
    void OpenOfferChestOpeningPopup(const POCO::Offer::OfferConfig& offer, const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                                    std::function<void()> closed) override;

private:
    // The popup filled by `fill` once its template has arrived.
    static void Open(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void(POCO::RewardInfo&, UI::GenericConfirmationPopup*)> fill,
                     std::function<void()> closed);
};

}  // namespace Corvane::GUI::Panels
