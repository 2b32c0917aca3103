#pragma once

#include "meta/shop/PotionAsset.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"

namespace Corvane::GUI::Rewards {

// A potion reward; its tooltip gives the potion's shop name and kind. A second press while the
// tooltip shows adds none.
class PotionRewardGui : public TooltipRewardItemGui {
public:
    // The catalogue owns the potion for the run.
    const Potions::PotionAsset* Potion = nullptr;

    void Set(const Potions::PotionAsset* potion) { Potion = potion; }
    void ShowTooltip() override;
};

}  // namespace Corvane::GUI::Rewards
