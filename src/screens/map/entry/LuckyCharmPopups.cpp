/*
 * Opens the lucky-charm popups and passes the player's answer back as plain values. The setup
 * steps capture their numbers by copy and the result adapters own the caller's callback, so
 * nothing refers to the caller's locals while a popup loads or stays open. The rewarded video goes
 * through VideoAdUtil instead of a template popup.
 */
#include "screens/map/entry/LuckyCharmPopups.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "player/platform/VideoAdUtil.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "meta/vip/VIPRecurrentRewardPopup.h"
#include "screens/map/entry/OpenTypedPopup.h"

namespace Corvane::GUI::Entry {

using UI::PopupHandler;

void LuckyCharmPopups::OpenLuckyCharmRefillPopup(int videoRefillAmmount, int hardCurrencyRefillAmmount,
                                                 int hardCurrencyPrice, RefillResult result) {
    OpenTypedPopup<Panels::LuckyCharmRefillPopup>(
        &PopupHandler::OpenLuckyCharmRefillPopup,
        [=](Panels::LuckyCharmRefillPopup& popup) {
            popup.Setup(videoRefillAmmount, hardCurrencyRefillAmmount, hardCurrencyPrice);
        },
        [result = std::move(result)](bool confirmed, Panels::LuckyCharmRefillPopup* popup) {
            if (result) {
                // The popup's mode was set by the button that confirmed it. Without a popup,
                // HardCurrency is only a filler, so the receiver must look at `confirmed` before
                // it acts on the mode.
                result(confirmed, popup != nullptr ? popup->ChosenMode : POCO::VIP::LuckyCharmRefillMode::HardCurrency);
            }
        });
}

void LuckyCharmPopups::OpenLuckyCharmAmmountPopup(int selectedQuantity, int luckyCharmRate, bool isRaiding,
                                                  AmmountResult result) {
    OpenTypedPopup<Panels::LuckyCharmAmmountPopup>(
        &PopupHandler::OpenLuckyCharmPopup,
        [=](Panels::LuckyCharmAmmountPopup& popup) { popup.Setup(selectedQuantity, luckyCharmRate, isRaiding); },
        [result = std::move(result)](bool confirmed, Panels::LuckyCharmAmmountPopup* popup) {
            // The amount is read from the widget at the answer, so it includes steps made by
            // holding a button. It is passed on a cancel too, and 0 means nothing when there was
            // no popup.
            if (result) result(confirmed, popup != nullptr ? popup->LuckyCharmWidget.CurrentSelectedLuckyCharm : 0);
        });
}

void LuckyCharmPopups::ShowLuckyCharmVideoReward(std::function<void()> watched) {
    // Only the first callback leads to the reward. The failed, skipped and unavailable endings
    // each show their own popup and do not run `watched`.
    Ads::VideoAdUtil::WatchVideo(
        std::move(watched), [] { Ads::VideoAdUtil::ShowVideoFailPopup(nullptr); },
        [] { Ads::VideoAdUtil::ShowVideoSkippedPopup(nullptr); },
        [] { Ads::VideoAdUtil::ShowNoVideoAvailablePopu(nullptr); });
}

void LuckyCharmPopups::OpenVipRecurrentRewardsPopup(const POCO::VIP::VipTierConfig& tier) {
    // Its result only closes it, which the opener does.
    OpenTypedPopup<VIP::VIPRecurrentRewardPopup>(
        &PopupHandler::OpenVipRecurrentRewardsPopup, [tier](VIP::VIPRecurrentRewardPopup& popup) { popup.Setup(tier); },
        [](bool, VIP::VIPRecurrentRewardPopup*) {});
}

}  // namespace Corvane::GUI::Entry
