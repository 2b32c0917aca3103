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
    Entry::LuckyCharmHoldCounter HoldCounter;

    const std::shared_ptr<POCO::RewardInfo>& Rewards() const { return _rewards; }
    bool Raiding() const { return _raiding; }
    int LevelId() const { return _levelId; }

    void StartOpeningPanel() override;
    void Cancel() override;
    void OnRaid();
    void OnClose() { Cancel(); }
    void OnIncreaseLuckyCharm();
    void OnDecreaseLuckyCharm();
    void OnIncrementLuckyCharmStart() { HoldCounter.Start(*this, LuckyCharmWidget, true); }
    void OnIncrementLuckyCharmStop() { HoldCounter.Stop(*this); }
    void OnDecreaseLuckyCharmStart() { HoldCounter.Start(*this, LuckyCharmWidget, false); }
    void OnDecreaseLuckyCharmStop() { HoldCounter.Stop(*this); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Start() override;

private:
    void OnRaidAnswer(const std::shared_ptr<POCO::RewardInfo>& answer, int amount, int count);
    void OnRaidError(Network::Service::BusinessErrors error);

    std::shared_ptr<POCO::RewardInfo> _rewards;
    int _levelId = 0;
    bool _raiding = false;
};

}  // namespace Corvane::GUI::Panels
