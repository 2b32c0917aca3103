/*
 * Fills the confirmation popup's inherited labels, adds the icon of the currency asked for, and
 * then plays the appearance.
 */
#include "pvp/ui/BuyRemainingCurrencyPopup.h"

#include "platform/engine/CloneMap.h"
#include "player/helpers/CurrencyType.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"

namespace Corvane::Multiplayer::GUI::Panels {

void BuyRemainingCurrencyPopup::Setup(const std::string& title, const std::string& description, const std::string& price,
                                      const std::string& cancel, int currencyType) {
    if (auto* label = TitleLabel.Get()) label->SetText(title);
    // The line breaks leave an empty line above and below the description.
    if (auto* label = InformationLabel.Get()) label->SetText("\n" + description + "\n");
    if (auto* label = ConfirmationButtonLabel.Get()) label->SetText(price);
    if (auto* label = CancelButtonLabel.Get()) label->SetText(cancel);
    if (auto* icon = CurrencyIcon.Get()) {
        icon->SpriteName = std::string(MultiplayerShopGUIUtil::CurrencyTextureByType(static_cast<Players::CurrencyType>(currencyType)));
    }
    // Played last, so the popup appears with its texts and icon already set.
    PlayAppear();
}

void BuyRemainingCurrencyPopup::RemapReferences(const Platform::CloneMap& map) {
    // The inherited references are left to the base class; only the icon is added here.
    MultiplayerGenericConfirmationPopup::RemapReferences(map);
    CurrencyIcon = map.Map(CurrencyIcon);
}

}  // namespace Corvane::Multiplayer::GUI::Panels
