#pragma once

#include <memory>
#include <string>

#include "app/localization/LocalizeLabel.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Panel.h"
#include "screens/map/rewards/IconsToCreate.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::GUI::Panels {

// One reward presented with a title, a subtitle and a collect button: the reward's first widget grows
// in while the texts fade in. Collect confirms; the receiver closes the popup.
class SingleRewardPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLocalizeLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SubtitleLocalizeLabel;
    Platform::ObjectRef<Platform::UI::Panel> RewardHolder;
    Platform::ObjectRef<Localization::LocalizeLabel> CollectButtonLocalizeLabel;
    Rewards::RewardIconCreator IconCreator;

    const std::shared_ptr<POCO::RewardInfo>& RewardInfo() const { return _rewardInfo; }
    Platform::GameObject* PresentedReward() const { return _reward.Get(); }

    void Setup(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey,
               const std::string& subtitleKey, const std::string& buttonLabelKey, Rewards::IconsToCreate iconsToCreate);
    void ShowRewardItem();
    void OnCollectButton() { Confirm(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<POCO::RewardInfo> _rewardInfo;
    Platform::ObjectRef<Platform::GameObject> _reward;
};

}  // namespace Corvane::GUI::Panels
