#pragma once

#include <functional>

#include "net/records/vip_offers/LuckyCharmRefillMode.h"

namespace POCO::VIP {
struct VipTierConfig;
}

namespace Corvane::VIP {

// The popups of the lucky-charm flows, which belong to the screens above this folder. The screens
// install an implementation; without one the flows open nothing.
class ILuckyCharmRefillPopups {
public:
    // The popup reports once: confirmed with the mode chosen, or cancelled.
    using RefillResult = std::function<void(bool confirmed, POCO::VIP::LuckyCharmRefillMode mode)>;
    using AmmountResult = std::function<void(bool confirmed, int selected)>;

    virtual ~ILuckyCharmRefillPopups() = default;
    virtual void OpenLuckyCharmRefillPopup(int videoRefillAmmount, int hardCurrencyRefillAmmount,
                                           int hardCurrencyPrice, RefillResult result) = 0;
    virtual void OpenLuckyCharmAmmountPopup(int selectedQuantity, int luckyCharmRate, bool isRaiding,
                                            AmmountResult result) = 0;
    // Plays a rewarded video and calls `watched` only when it was watched to its end.
    virtual void ShowLuckyCharmVideoReward(std::function<void()> watched) = 0;
    // The daily VIP reward of the tier; closing it only closes it.
    virtual void OpenVipRecurrentRewardsPopup(const POCO::VIP::VipTierConfig& tier) = 0;

    static inline ILuckyCharmRefillPopups* Current = nullptr;
};

}  // namespace Corvane::VIP
