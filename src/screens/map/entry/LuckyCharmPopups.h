#pragma once

#include "meta/vip/ILuckyCharmRefillPopups.h"

namespace Corvane::GUI::Entry {

// The lucky-charm flows' popups through the popup handler: the amount chooser and the refill offer
// from their templates, and the refill's rewarded video. Each result closes its popup first, then
// reports once; a popup that cannot open reports a cancel.
class LuckyCharmPopups final : public VIP::ILuckyCharmRefillPopups {
public:
    void OpenLuckyCharmRefillPopup(int videoRefillAmmount, int hardCurrencyRefillAmmount, int hardCurrencyPrice,
                                   RefillResult result) override;
    void OpenLuckyCharmAmmountPopup(int selectedQuantity, int luckyCharmRate, bool isRaiding,
                                    AmmountResult result) override;
    void ShowLuckyCharmVideoReward(std::function<void()> watched) override;
    // A simple popup naming the tier and its daily rubies and gold; its button closes it.
    void OpenVipRecurrentRewardsPopup(const POCO::VIP::VipTierConfig& tier) override;
};

}  // namespace Corvane::GUI::Entry
