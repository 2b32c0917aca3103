/*
 * Titles a booster's tooltip in a colour taken from its tier, where the base class takes it from
 * the rarity; the lookup, the description and the kept tooltip all come from the base.
 */
#include "screens/map/rewards/RewardItemGuiBooster.h"

#include "app/localization/LocalizationUtil.h"

namespace Corvane::GUI::Rewards {

void RewardItemGuiBooster::ShowTooltip() {
    const Corvane::Booster::BaseBooster* booster = ShownBooster();
    if (booster == nullptr) return;
    // The tag opens a colour run that "[-]" closes, so tier Two gives "[9eb900]", the name, then
    // "[-]".
    ShowKept(TierTag(booster->Tier) + Localization::LocalizationUtil::GetLocalizedText(booster->Infos.Name) + "[-]",
             "\n" + BoosterDescription(*booster), "Booster", {0.0f, 100.0f, 0.0f});
}

std::string RewardItemGuiBooster::TierTag(Units::Items::EquipmentTier tier) {
    using Units::Items::EquipmentTier;
    switch (tier) {
        case EquipmentTier::One: return "[c4af9f]";
        case EquipmentTier::Two: return "[9eb900]";
        case EquipmentTier::Three: return "[0067c4]";
        case EquipmentTier::Four: return "[8f00a2]";
        default: return "[e07304]";
    }
}

}  // namespace Corvane::GUI::Rewards
