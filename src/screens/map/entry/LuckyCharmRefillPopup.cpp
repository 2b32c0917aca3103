/*
 * Offers two ways to refill lucky charms, by video or by rubies, and remembers which one the
 * player took. Setup fills the labels and decides whether the ruby button can be used. A click
 * stores ChosenMode and then confirms, and the opener's result reads that mode.
 */
#include "screens/map/entry/LuckyCharmRefillPopup.h"

#include "app/localization/LocalizationUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::GUI::Panels {

void LuckyCharmRefillPopup::Setup(int videoRefillAmmount, int, int hardCurrencyPrice) {
    using Localization::LocalizationUtil;
    const std::string format = LocalizationUtil::GetLocalizedText("VideoRefillLuckyCharmAmmountLabel");
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // With no handler or no player the purse counts as 0, so a positive price disables the ruby
    // button.
    const int rubies = handler != nullptr && handler->Player ? handler->Player->HardCurrency() : 0;
    if (UI::UIButtonEnhanced* button = RubyRefillButton.Get()) {
        // The price itself is enough: at a price of 20, 19 rubies disable the button with a reason
        // text, and 20 activate it.
        if (rubies < hardCurrencyPrice) {
            button->DisableBehaviour(false, LocalizationUtil::GetLocalizedText("NotEnoughHardCurrency"));
        } else {
            button->ActivateBehaviour(true);
        }
    }
    if (auto* label = VideoRefillAmmountLabel.Get()) label->SetLabelValue(std::to_string(videoRefillAmmount), format);
    // A ruby refill always fills up to the cap, so its amount is not printed.
    if (auto* label = RubyRefillAmmountLabel.Get()) label->SetLabelKey("RubyRefillLuckyCharmAmmountLabel", "{0}");
    if (auto* label = RubyRefillPriceLabel.Get()) label->SetText(std::to_string(hardCurrencyPrice));
    if (auto* label = VipPointAmmountLabel.Get()) {
        // The points shown are converted from the ruby price, not from the number of charms.
        label->SetText(std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(hardCurrencyPrice)));
    }
}

void LuckyCharmRefillPopup::OnVideoRefillClicked() {
    // The mode has to be set before Confirm, because confirming leads to the result that reads it.
    ChosenMode = POCO::VIP::LuckyCharmRefillMode::Ad;
    Confirm();
}

void LuckyCharmRefillPopup::OnRubyRefillClicked() {
    ChosenMode = POCO::VIP::LuckyCharmRefillMode::HardCurrency;
    Confirm();
}

void LuckyCharmRefillPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    // The popup's own labels and button are mapped after the base class has mapped its references.
    VideoRefillAmmountLabel = map.Map(VideoRefillAmmountLabel);
    RubyRefillAmmountLabel = map.Map(RubyRefillAmmountLabel);
    RubyRefillPriceLabel = map.Map(RubyRefillPriceLabel);
    VipPointAmmountLabel = map.Map(VipPointAmmountLabel);
    RubyRefillButton = map.Map(RubyRefillButton);
}

}  // namespace Corvane::GUI::Panels
