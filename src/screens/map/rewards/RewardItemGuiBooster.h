#pragma once

#include <string>

#include "items/EquipmentTier.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"

namespace Corvane::GUI::Rewards {

// A booster reward; its tooltip is titled in the colour of the booster's tier. Without a booster, or
// with one the catalogue lacks, it shows none.
class RewardItemGuiBooster : public TooltipRewardItemGui {
public:
    void ShowTooltip() override;

    // The colour tag of a booster tier; tiers outside One to Four share the top colour.
    static std::string TierTag(Units::Items::EquipmentTier tier);
};

}  // namespace Corvane::GUI::Rewards
