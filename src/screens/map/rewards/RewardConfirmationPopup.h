#pragma once

#include <vector>

#include "meta/rewards/DailyRewardSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "player/handler/DailyLoginReward.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::GUI::Panels {

// The choice of one reward among several, each shown as a day slot of the login rewards: the confirm
// button works only while a slot is selected, and touching the selected slot again clears the
// choice. The result callback reads SelectedSlot before it closes the popup.
class RewardConfirmationPopup : public UI::GenericConfirmationPopup {
public:
    std::vector<LoginRewards::DailyLoginReward> Rewards;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> RewardClassSprites;
    std::vector<Platform::ObjectRef<LoginRewards::DailyRewardSlot>> RewardSlots;

    LoginRewards::DailyRewardSlot* SelectedSlot() const { return _selectedSlot.Get(); }

    // Choices beyond the template's slots or class badges are ignored.
    void Setup(const std::vector<LoginRewards::DailyLoginReward>& rewards);
    void OnSelectItem(LoginRewards::DailyRewardSlot* itemSlot);
    void StartClosingPanel() override;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void DeactivateConfirm();

    Platform::ObjectRef<LoginRewards::DailyRewardSlot> _selectedSlot;
};

}  // namespace Corvane::GUI::Panels
