#pragma once

#include "net/records/vip_offers/OfferConfig.h"
#include <functional>
#include <memory>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::GUI::Panels {

// Opens the chest-opening sequence of a reward and calls `closed` once, when the player is done
// with it (the opener has closed the popup by then). Installed by the composition root; none: the
// chests are skipped and `closed` runs at once.
class IChestOpeningPopups {
public:
    virtual ~IChestOpeningPopups() = default;
    virtual void OpenChestOpeningPopup(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> closed) = 0;
    // A special offer's rewards: the offer's own chest first, in the offer's model, then its boosters'
    // and cages'.
    virtual void OpenOfferChestOpeningPopup(const POCO::Offer::OfferConfig& offer, const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                                            std::function<void()> closed) = 0;

    static inline IChestOpeningPopups* Current = nullptr;
};

}  // namespace Corvane::GUI::Panels
