#pragma once

#include <memory>

#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/BusinessErrors.h"
#include "platform/engine/ObjectRef.h"
#include "screens/map/entry/LuckyCharmHoldCounter.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The popup that confirms a raid of the current level and chooses the lucky charms to spend. It
// sends the raid itself, books its local effects and confirms with the raid's rewards.
//
// While a raid is in flight the popup can neither raid again nor be cancelled, so the answer always
// finds the popup that asked for it. Stored callbacks reach the popup through weak handles: a popup
// destroyed before the answer is never called, and the answer then books nothing.
class RaidConfirmationPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr int RaidQuantity = 1;
    Platform::ObjectRef<UI::UIButtonEnhanced> RaidButton;
    VIP::LuckyCharmAmmountWidget LuckyCharmWidget;
    // The first repeat interval of the press-and-hold counters, in seconds.
    float CounterInterval = Entry::LuckyCharmHoldCounter::DefaultCounterInterval;

    const std::shared_ptr<POCO::RewardInfo>& Rewards() const { return _rewards; }
    bool Raiding() const { return _raiding; }
    int LevelId() const { return _levelId; }

    void StartOpeningPanel() override;
    void Cancel() override;
    void OnRaid();
    void OnClose() { Cancel(); }
    void OnIncreaseLuckyCharm();
    void OnDecreaseLuckyCharm();
    void OnIncrementLuckyCharmStart() { Entry::LuckyCharmHoldCounter::Start(*this, HoldParts(), LuckyCharmWidget, true); }
    void OnIncrementLuckyCharmStop() { Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine); }
    void OnDecreaseLuckyCharmStart() { Entry::LuckyCharmHoldCounter::Start(*this, HoldParts(), LuckyCharmWidget, false); }
    void OnDecreaseLuckyCharmStop() { Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine); }
    // Whether a press-and-hold counter runs, and its interval now.
    bool HoldCounterRunning() const { return _incrementCoroutine.IsRunning(); }
    float CurrentCounterInterval() const { return _counterInterval; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Start() override;

private:
    void OnRaidAnswer(const std::shared_ptr<POCO::RewardInfo>& answer, int amount, int count);
    void OnRaidError(Network::Service::BusinessErrors error);

    Entry::LuckyCharmHoldCounter::Parts HoldParts() { return {CounterInterval, _counterInterval, _incrementCoroutine}; }

    float _counterInterval = 0.0f;
    Platform::TaskHandle _incrementCoroutine{};
    std::shared_ptr<POCO::RewardInfo> _rewards;
    int _levelId = 0;
    bool _raiding = false;
};

}  // namespace Corvane::GUI::Panels
