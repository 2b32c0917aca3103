#pragma once

#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/engine/ObjectRef.h"
#include "player/helpers/RewardItemGui.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::VIP {

// The popup that tells the player which daily VIP reward the server has just granted: the tier's
// name on each of its name labels, and the tier's daily rubies, gold and lucky-charm refill. It only
// shows; its result closes it.
class VIPRecurrentRewardPopup : public UI::GenericConfirmationPopup {
public:
    std::vector<Platform::ObjectRef<Localization::LocalizeLabel>> TierLocalizeName;
    Platform::ObjectRef<Players::RewardItemGui> HardCurrencyReward;
    Platform::ObjectRef<Players::RewardItemGui> SoftCurrencyReward;
    Platform::ObjectRef<Players::RewardItemGui> LuckCharmReward;

    void Setup(const POCO::VIP::VipTierConfig& tier);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::VIP
