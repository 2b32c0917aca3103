#pragma once

#include <functional>
#include <string>

#include "meta/vip/CheckLuckyCharmQuantityResult.h"
#include "meta/vip/LuckyCharmAmmountWidget.h"

namespace Corvane::VIP {

// The lucky-charm chooser's rules and the lucky-charm flows of the screens. Stateless; the chooser
// state lives in the widget the caller owns, the popups behind ILuckyCharmRefillPopups.
class VIPGUIUtil {
public:
    // The verdict on the selection moved by `quantityToIncrement`: over the maximum first, then
    // under the minimum (one step when required, else 0), then over what the current boss holds.
    static CheckLuckyCharmQuantityResult CanUpdatedSelectedLuckyCharm(const LuckyCharmAmmountWidget& widget,
                                                                       int quantityToIncrement);
    // One step up or down when the rules allow it; the labels and buttons are refreshed either way.
    static void IncreaseLuckyCharmClicked(LuckyCharmAmmountWidget& widget);
    static void DecreaseLuckyCharmClicked(LuckyCharmAmmountWidget& widget);
    static void SetupLuckyCharmWidget(LuckyCharmAmmountWidget& widget, int luckyCharmRate, int currentLuckyCharm,
                                      bool requiredMinimumLuckyCharm, int maximumLuckyCharm);
    // Every amount label shows the selection; + is deactivated with the reason one step up would be
    // refused, − unless one step down is allowed.
    static void RefreshWidget(LuckyCharmAmmountWidget& widget);

    // The amount popup: on confirmation `successCallback` gets the chosen amount.
    static void ShowLuckyCharmAmmountPopup(std::function<void(int)> successCallback, int selectedQuantity,
                                           int luckyCharmRate, bool isRaiding);
    // A boss at its cap gets the "full" warning; otherwise the refill popup opens with the refill
    // parameters and its confirmation refills in the chosen mode (a video first for the ad mode).
    static void ShowLuckyCharmRefillPopup();
    // Opens the refill flow and answers true when the current boss holds fewer charms than needed.
    static bool ShowLuckyCharmRefillPopupIfNecessary(int neededAmmount);
    // "{0}/{1}": the current boss's lucky charms and its cap; empty without a current boss.
    static std::string GetLuckyCharmLabelText();
    // The daily-reward popup of the player's tier; none without a tier.
    static void OpenVipRecurrentRewards();
};

}  // namespace Corvane::VIP
