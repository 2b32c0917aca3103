/*
 * Decides how far a lucky-charm selection may move, draws that verdict on the chooser's buttons,
 * and runs the popup flows around choosing and refilling charms. Clicks and redraws go through the
 * same check, so what a button shows and what it does follow one rule. The boss is looked up
 * afresh on each call, while caps, refill amounts and the server call come from VIPClientUtil. The
 * second half of a popup flow runs later, in the callback handed to the popup.
 */
#include "meta/vip/VIPGUIUtil.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "meta/vip/ILuckyCharmRefillPopups.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "player/handler/PlayerHandler.h"
#include "ui/WarningHandler.h"

namespace Corvane::VIP {

namespace {

// The pointer is borrowed from the loaded player, so it is used within one call and not captured
// by the popup callbacks. Null stands for no handler, no player or no current boss alike.
const Players::Player::Boss* HandlerCurrentBoss() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
}

std::string Text(std::string_view key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

void Warn(std::string_view key) {
    if (UI::WarningHandler* warnings = UI::WarningHandler::Instance()) warnings->Warning(Text(key), 3.0f);
}

}  // namespace

// Both limits are inclusive. With a rate of 5, a maximum of 20 and a boss holding 12, a step up
// from 10 gives 15 and answers MoreThanBossHave; from 20 it gives 25, which also exceeds the 12
// held but answers MoreThanMax, since that test comes first.
CheckLuckyCharmQuantityResult VIPGUIUtil::CanUpdatedSelectedLuckyCharm(const LuckyCharmAmmountWidget& widget,
                                                                       int quantityToIncrement) {
    const int selected = widget.CurrentSelectedLuckyCharm + quantityToIncrement;
    if (selected > widget.MaximumLuckyCharm) return CheckLuckyCharmQuantityResult::MoreThanMax;
    const int minimum = widget.RequiredMinimumLuckyCharm ? widget.LuckyCharmChangeRate : 0;
    if (selected < minimum) return CheckLuckyCharmQuantityResult::LessThanMinimum;
    const Players::Player::Boss* boss = HandlerCurrentBoss();
    // No boss counts as holding 0, so a positive selection within the limits is refused as
    // MoreThanBossHave while a selection of 0 still passes.
    const int held = boss != nullptr ? boss->LuckyCharm() : 0;
    if (selected > held) return CheckLuckyCharmQuantityResult::MoreThanBossHave;
    return CheckLuckyCharmQuantityResult::Ok;
}

void VIPGUIUtil::IncreaseLuckyCharmClicked(LuckyCharmAmmountWidget& widget) {
    if (CanUpdatedSelectedLuckyCharm(widget, widget.LuckyCharmChangeRate) == CheckLuckyCharmQuantityResult::Ok) {
        widget.CurrentSelectedLuckyCharm += widget.LuckyCharmChangeRate;
    }
    // The refresh has to follow the change, because it tries the next step from the new selection.
    // It also runs after a refused click, which picks up a charm count that changed meanwhile.
    RefreshWidget(widget);
}

void VIPGUIUtil::DecreaseLuckyCharmClicked(LuckyCharmAmmountWidget& widget) {
    if (CanUpdatedSelectedLuckyCharm(widget, -widget.LuckyCharmChangeRate) == CheckLuckyCharmQuantityResult::Ok) {
        widget.CurrentSelectedLuckyCharm -= widget.LuckyCharmChangeRate;
    }
    RefreshWidget(widget);
}

// The starting selection is stored as given, without a check against the limits. All four values
// must be in place before the refresh, whose trial steps read them.
void VIPGUIUtil::SetupLuckyCharmWidget(LuckyCharmAmmountWidget& widget, int luckyCharmRate, int currentLuckyCharm,
                                       bool requiredMinimumLuckyCharm, int maximumLuckyCharm) {
    widget.LuckyCharmChangeRate = luckyCharmRate;
    widget.CurrentSelectedLuckyCharm = currentLuckyCharm;
    widget.RequiredMinimumLuckyCharm = requiredMinimumLuckyCharm;
    widget.MaximumLuckyCharm = maximumLuckyCharm;
    RefreshWidget(widget);
}

void VIPGUIUtil::RefreshWidget(LuckyCharmAmmountWidget& widget) {
    for (const auto& label : widget.References.CurrentAmmountLabels) {
        if (Platform::UI::Label* shown = label.Get()) shown->SetText(std::to_string(widget.CurrentSelectedLuckyCharm));
    }
    if (UI::UIButtonEnhanced* increase = widget.References.IncreaseQuantityButton.Get()) {
        switch (CanUpdatedSelectedLuckyCharm(widget, widget.LuckyCharmChangeRate)) {
            case CheckLuckyCharmQuantityResult::MoreThanMax:
                increase->DisableBehaviour(false, Util::TextFormat::FormatValues(Text("MaxLuckyCharmWarning"),
                                                                                 widget.MaximumLuckyCharm));
                break;
            case CheckLuckyCharmQuantityResult::MoreThanBossHave:
                increase->DisableBehaviour(false, Text("NotEnoughLuckyCharmWarning"));
                break;
            // With a positive rate and a selection of 0 or more this case does not arise, as the
            // minimum is at most one step: 0 + 5 is not below 5. It therefore carries no reason
            // text.
            case CheckLuckyCharmQuantityResult::LessThanMinimum:
                increase->DisableBehaviour(false, "");
                break;
            case CheckLuckyCharmQuantityResult::Ok:
                increase->ActivateBehaviour(false);
                break;
        }
    }
    if (UI::UIButtonEnhanced* decrease = widget.References.DecreaseQuantityButton.Get()) {
        if (CanUpdatedSelectedLuckyCharm(widget, -widget.LuckyCharmChangeRate) == CheckLuckyCharmQuantityResult::Ok) {
            decrease->ActivateBehaviour(false);
        } else {
            decrease->DisableBehaviour(false, "");
        }
    }
}

// The callback is moved into the closure because the popup answers after this method has returned.
// Cancelling calls nothing, and neither does a missing popup service.
void VIPGUIUtil::ShowLuckyCharmAmmountPopup(std::function<void(int)> successCallback, int selectedQuantity,
                                            int luckyCharmRate, bool isRaiding) {
    ILuckyCharmRefillPopups* popups = ILuckyCharmRefillPopups::Current;
    if (popups == nullptr) return;
    popups->OpenLuckyCharmAmmountPopup(selectedQuantity, luckyCharmRate, isRaiding,
                                       [successCallback = std::move(successCallback)](bool confirmed, int selected) {
                                           if (confirmed && successCallback) successCallback(selected);
                                       });
}

void VIPGUIUtil::ShowLuckyCharmRefillPopup() {
    const Players::Player::Boss* boss = HandlerCurrentBoss();
    if (boss == nullptr) return;
    // A count above the cap is full too: 20 or 21 of 20 warns, 19 of 20 goes on to the popup.
    if (boss->LuckyCharm() >= VIPClientUtil::CurrentBossMaxLuckyCharm()) {
        Warn("LuckyCharmWarningFullWarning");
        return;
    }
    ILuckyCharmRefillPopups* popups = ILuckyCharmRefillPopups::Current;
    if (popups == nullptr) return;
    const VIPClientUtil::LuckyCharmRefill refill = VIPClientUtil::GetLuckyCharmRefillParameters();
    popups->OpenLuckyCharmRefillPopup(
        refill.VideoRefillAmmount, refill.HardCurrencyRefillAmmount, refill.HardCurrencyPrice,
        [refill](bool confirmed, POCO::VIP::LuckyCharmRefillMode mode) {
            if (!confirmed) return;
            // Amounts and price are captured by value, so the request carries what the popup
            // showed even if the boss or tier changed while it was open. The copy also lets the
            // video flow keep this function after the callback ends.
            const auto send = [refill, mode] {
                VIPClientUtil::CallServerRefillLuckyCharm(mode, refill.VideoRefillAmmount,
                                                          refill.HardCurrencyRefillAmmount, refill.HardCurrencyPrice);
            };
            if (mode == POCO::VIP::LuckyCharmRefillMode::HardCurrency) {
                send();
            } else if (ILuckyCharmRefillPopups* current = ILuckyCharmRefillPopups::Current) {
                // The service is read again, since the one that opened the popup may have been
                // replaced or cleared by the time the player answers.
                current->ShowLuckyCharmVideoReward(send);
            }
        });
}

// The answer reports the shortage, not an opened popup: without a boss the count is 0, so a need
// of 5 answers true although nothing opens. Holding exactly 5 for a need of 5 answers false.
bool VIPGUIUtil::ShowLuckyCharmRefillPopupIfNecessary(int neededAmmount) {
    const Players::Player::Boss* boss = HandlerCurrentBoss();
    const int held = boss != nullptr ? boss->LuckyCharm() : 0;
    if (held >= neededAmmount) return false;
    ShowLuckyCharmRefillPopup();
    return true;
}

std::string VIPGUIUtil::GetLuckyCharmLabelText() {
    const Players::Player::Boss* boss = HandlerCurrentBoss();
    if (boss == nullptr) return {};
    return std::to_string(boss->LuckyCharm()) + "/" + std::to_string(VIPClientUtil::CurrentBossMaxLuckyCharm());
}

void VIPGUIUtil::OpenVipRecurrentRewards() {
    ILuckyCharmRefillPopups* popups = ILuckyCharmRefillPopups::Current;
    const POCO::VIP::VipTierConfig* tier = VIPClientUtil::GetPlayerVipTierConfig();
    // The popup takes the tier by reference, so a missing tier has to be stopped here.
    if (popups != nullptr && tier != nullptr) popups->OpenVipRecurrentRewardsPopup(*tier);
}

}  // namespace Corvane::VIP
