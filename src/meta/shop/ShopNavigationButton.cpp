/*
 * Links a tab button to the shop screen; a click does nothing when no screen is found.
 */
#include "meta/shop/ShopNavigationButton.h"

#include "meta/shop/ShopPanel.h"
#include "platform/engine/GameObject.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::Shop {

void ShopNavigationButton::OnButtonClicked() {
    if (ShopPanel* shop = ShopPanel::Instance()) shop->OpenSubPanel(PanelType);
}

void ShopNavigationButton::OnEnable() {
    if (auto* button = GetGameObject()->GetComponent<UI::UIPassiveButtonEnhanced>()) {
        // The handler captures this directly, so OnDisable has to remove it before the component
        // goes away.
        _clickSubscription = button->onClick.Subscribe([this] { OnButtonClicked(); });
    }
}

void ShopNavigationButton::OnDisable() {
    // Zero marks that nothing is subscribed, as when no button was found on enabling.
    if (_clickSubscription == 0) return;
    if (auto* button = GetGameObject()->GetComponent<UI::UIPassiveButtonEnhanced>()) button->onClick.Unsubscribe(_clickSubscription);
    _clickSubscription = 0;
}

}  // namespace Corvane::Shop
