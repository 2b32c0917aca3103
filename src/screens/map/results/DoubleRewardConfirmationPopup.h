#pragma once

#include <memory>
#include <string>

#include "level/presentation/effects/GFXHandler.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::GUI::Panels {

// The offer to double a reward: the rewards that would come again, their price in rubies (0: the
// free offer of a video) and a speaking minion. A confirm plays the effect for a second and then
// reports; one confirm is accepted per opening.
//
// A cancel ends the offer: a confirm still waiting on its effect never reports after it. The minion's
// picture reaches the popup only while it lives.
class DoubleRewardConfirmationPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr float ConfirmEffectSeconds = 1.0f;

    Platform::ObjectRef<Platform::UI::Texture> MinionTexture;
    Rewards::RewardIconCreator IconCreator;
    std::string TextureName;
    Platform::ObjectRef<Platform::UI::Label> LabelPrice;
    Platform::ObjectRef<Platform::UI::Label> VipPointsLabel;
    Platform::ObjectRef<Platform::GameObject> ConfirmRubyButton;
    Platform::ObjectRef<Platform::GameObject> ConfirmVideoButton;
    Platform::ObjectRef<Gameplay::Gfx::GFXHandler> DoubleLootGFX;

    void Setup(const std::shared_ptr<POCO::RewardInfo>& rewards, int price);

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void FinishClosingPanel() override;
    void Confirm() override;
    void Cancel() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    int Price() const { return _price; }
    bool Confirmed() const { return _confirmed; }

private:
    Platform::Task WaitAndConfirm();

    std::shared_ptr<POCO::RewardInfo> _rewards;
    int _price = 0;
    bool _confirmed = false;
    bool _cancelled = false;
    bool _renderQueueSet = false;
    bool _buttonsBound = false;
    Platform::TaskHandle _confirming;
};

}  // namespace Corvane::GUI::Panels
