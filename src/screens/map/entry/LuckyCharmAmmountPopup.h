#pragma once

#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "screens/map/entry/LuckyCharmHoldCounter.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::GUI::Panels {

// The popup that chooses how many lucky charms to spend, in steps of a level's rate; a raid keeps at
// least one step. The chooser is built when the popup has finished opening, from the caller's amount.
class LuckyCharmAmmountPopup : public UI::GenericConfirmationPopup {
public:
    VIP::LuckyCharmAmmountWidget LuckyCharmWidget;
    Entry::LuckyCharmHoldCounter HoldCounter;
    int StartCurrentAmmount = 0;
    int LuckyCharmRate = 0;
    bool IsRaiding = false;

    void Setup(int startAmmount, int luckyCharmRate, bool isRaiding);
    // Joins the template's confirm and cancel buttons to the popup's answers, and its + and − to the chooser.
    void Start() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnIncreaseLuckyCharm();
    void OnDecreaseLuckyCharm();
    void OnIncrementLuckyCharmStart() { HoldCounter.Start(*this, LuckyCharmWidget, true); }
    void OnIncrementLuckyCharmStop() { HoldCounter.Stop(*this); }
    void OnDecreaseLuckyCharmStart() { HoldCounter.Start(*this, LuckyCharmWidget, false); }
    void OnDecreaseLuckyCharmStop() { HoldCounter.Stop(*this); }
};

}  // namespace Corvane::GUI::Panels
