#pragma once

#include <string>

#include "items/ItemRarity.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"

namespace Corvane::GUI::Rewards {

// A mineral or mineral fragment reward; its tooltip names it in its rarity's colour with its
// attributes. A mineral fragment always reads as legendary.
class RewardMineralGui : public TooltipRewardItemGui {
public:
    void ShowTooltip() override;
    void HideTooltip() override;

    // The colour tag of a rarity; the rarities above legendary have none.
    static std::string RarityTag(Units::Items::ItemRarity rarity);
};

}  // namespace Corvane::GUI::Rewards
