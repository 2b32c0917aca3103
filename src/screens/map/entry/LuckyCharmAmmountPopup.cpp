/*
 * Runs the lucky-charm amount chooser inside a confirmation popup. Setup only stores the caller's
 * values, Start joins the buttons, and FinishOpeningPanel builds the chooser from the stored
 * values, so Setup must come before the opening ends. The chosen amount lives in LuckyCharmWidget,
 * where clicks and the hold counter change it.
 */
#include "screens/map/entry/LuckyCharmAmmountPopup.h"

#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "platform/engine/CloneMap.h"
#include "screens/map/entry/HoldButton.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::GUI::Panels {

void LuckyCharmAmmountPopup::Setup(int startAmmount, int luckyCharmRate, bool isRaiding) {
    StartCurrentAmmount = startAmmount;
    LuckyCharmRate = luckyCharmRate;
    IsRaiding = isRaiding;
}

void LuckyCharmAmmountPopup::Start() {
    ButtonBinding::Bind(ConfirmButtonBehaviour, this, [](LuckyCharmAmmountPopup& p) { p.Confirm(); });
    ButtonBinding::Bind(CancelButtonBehaviour, this, [](LuckyCharmAmmountPopup& p) { p.Cancel(); });
    // Each direction needs three handlers: a single click, the start of a hold and its end. Their
    // order is increase first, then decrease.
    Entry::HoldButton::BindChooser<LuckyCharmAmmountPopup>(LuckyCharmWidget, this,
                                       {&LuckyCharmAmmountPopup::OnIncreaseLuckyCharm, &LuckyCharmAmmountPopup::OnIncrementLuckyCharmStart, &LuckyCharmAmmountPopup::OnIncrementLuckyCharmStop,
                                        &LuckyCharmAmmountPopup::OnDecreaseLuckyCharm, &LuckyCharmAmmountPopup::OnDecreaseLuckyCharmStart, &LuckyCharmAmmountPopup::OnDecreaseLuckyCharmStop});
}

void LuckyCharmAmmountPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    // The maximum is worked out from the rate at this moment, after the base class has finished
    // opening.
    VIP::VIPGUIUtil::SetupLuckyCharmWidget(LuckyCharmWidget, LuckyCharmRate, StartCurrentAmmount, IsRaiding,
                                           VIP::VIPClientUtil::GetMaximumLuckyCharmForLevel(LuckyCharmRate));
}

void LuckyCharmAmmountPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    // The labels are replaced in place. A reference left unmapped would still point at the object
    // the popup was cloned from.
    for (auto& label : LuckyCharmWidget.References.CurrentAmmountLabels) label = map.Map(label);
    LuckyCharmWidget.References.IncreaseQuantityButton = map.Map(LuckyCharmWidget.References.IncreaseQuantityButton);
    LuckyCharmWidget.References.DecreaseQuantityButton = map.Map(LuckyCharmWidget.References.DecreaseQuantityButton);
}

void LuckyCharmAmmountPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    // A hold still running when the popup closes is stopped here, so the amount no longer changes
    // after the player has answered.
    Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine);
}

void LuckyCharmAmmountPopup::OnIncreaseLuckyCharm() { VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(LuckyCharmWidget); }

void LuckyCharmAmmountPopup::OnDecreaseLuckyCharm() { VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(LuckyCharmWidget); }

}  // namespace Corvane::GUI::Panels
