#pragma once

#include <string>

#include "items/EquipmentTier.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"

namespace Corvane::GUI::Rewards {

// A booster reward; its tooltip is titled in the colour of the booster's tier. The booster
// catalogue is not built yet, so the widget shows no tooltip of its own.
class RewardItemGuiBooster : public TooltipRewardItemGui {
public:
    void ShowTooltip() override {}

    // The colour tag of a booster tier; tiers outside One to Four share the top colour.
    static std::string TierTag(Units::Items::EquipmentTier tier);
};

}  // namespace Corvane::GUI::Rewards
