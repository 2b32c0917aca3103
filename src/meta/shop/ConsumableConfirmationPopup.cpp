/*
 * Passes the popup's opening and closing on to its embedded panel and turns the panel's purchase
 * notice into Confirm. The listener lives from the start of opening to the start of closing, or to
 * destruction if that comes first. Without a panel only the base popup's steps run.
 */
#include "meta/shop/ConsumableConfirmationPopup.h"

#include "meta/shop/ShopConsumablesPanel.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Shop {

void ConsumableConfirmationPopup::StartOpeningPanel() {
    UI::GenericConfirmationPopup::StartOpeningPanel();
    if (ShopConsumablesPanel* panel = ConsumablePanel.Get()) {
        // Registered before the panel starts to open, so that no purchase made in it goes unheard.
        panel->OnPotionBought.Register({this, &ConsumableConfirmationPopup::HandleOnPotionBought});
        panel->StartOpeningPanel();
    }
}

void ConsumableConfirmationPopup::StartClosingPanel() {
    UI::GenericConfirmationPopup::StartClosingPanel();
    if (ShopConsumablesPanel* panel = ConsumablePanel.Get()) {
        panel->OnPotionBought.Unregister({this, &ConsumableConfirmationPopup::HandleOnPotionBought});
        panel->StartClosingPanel();
    }
}

void ConsumableConfirmationPopup::HandleOnPotionBought() { Confirm(); }

void ConsumableConfirmationPopup::OnDestroy() {
    // A popup destroyed while open has not gone through StartClosingPanel, so its handler would
    // still be registered with the panel.
    if (ShopConsumablesPanel* panel = ConsumablePanel.Get()) {
        panel->OnPotionBought.Unregister({this, &ConsumableConfirmationPopup::HandleOnPotionBought});
    }
    UI::GenericConfirmationPopup::OnDestroy();
}

void ConsumableConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    ConsumablePanel = map.Map(ConsumablePanel);
}

}  // namespace Corvane::Shop
