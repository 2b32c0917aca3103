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
    // The first repeat interval of the press-and-hold counters, in seconds.
    float CounterInterval = Entry::LuckyCharmHoldCounter::DefaultCounterInterval;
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
    void OnIncrementLuckyCharmStart() { Entry::LuckyCharmHoldCounter::Start(*this, HoldParts(), LuckyCharmWidget, true); }
    void OnIncrementLuckyCharmStop() { Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine); }
    void OnDecreaseLuckyCharmStart() { Entry::LuckyCharmHoldCounter::Start(*this, HoldParts(), LuckyCharmWidget, false); }
    void OnDecreaseLuckyCharmStop() { Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine); }
    // Whether a press-and-hold counter runs, and its interval now.
    bool HoldCounterRunning() const { return _incrementCoroutine.IsRunning(); }
    float CurrentCounterInterval() const { return _counterInterval; }

private:
    Entry::LuckyCharmHoldCounter::Parts HoldParts() { return {CounterInterval, _counterInterval, _incrementCoroutine}; }

    float _counterInterval = 0.0f;
    Platform::TaskHandle _incrementCoroutine{};
};

}  // namespace Corvane::GUI::Panels
