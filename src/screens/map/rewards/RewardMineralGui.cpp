/*
 * Builds the tooltip of a mineral or a mineral fragment and hands it to the base class's ShowKept,
 * which remembers it for a later HideTooltip. Mineral is tested first, so it wins when both are
 * set. With neither set, showing and hiding both do nothing.
 */
#include "screens/map/rewards/RewardMineralGui.h"

#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/ItemLookup.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"

namespace Corvane::GUI::Rewards {

std::string RewardMineralGui::RarityTag(Units::Items::ItemRarity rarity) {
    using Units::Items::ItemRarity;
    switch (rarity) {
        case ItemRarity::Common: return "[c4af9f]";
        case ItemRarity::Uncommon: return "[9eb900]";
        case ItemRarity::Rare: return "[0067c4]";
        case ItemRarity::Epic: return "[8f00a2]";
        case ItemRarity::Legendary: return "[e07304]";
        default: return "";
    }
}

void RewardMineralGui::ShowTooltip() {
    // The fragment branch below never assigns this, so a fragment's title opens with "[e07304]".
    Units::Items::ItemRarity rarity = Units::Items::ItemRarity::Legendary;
    std::string stats;
    std::string type;
    std::string nameKey;
    if (Mineral != nullptr) {
        rarity = Mineral->Rarity;
        stats = Units::Items::ItemLookup::MineralFullAttributes(Mineral);
        type = Mineral->Type == Minerals::MineralType::Enhancer ? "Gem" : "Mineral";
        nameKey = Mineral->Name;
    } else if (MineralFragment != nullptr) {
        const Utils::ConfigAssetHolder* holder = Utils::ConfigAssetHolder::Instance();
        // Without a config holder the tooltip still opens, with its name and type but empty stats.
        stats = holder != nullptr ? Units::Items::ItemLookup::MineraFragmentFullAttributes(*holder, MineralFragment) : std::string();
        type = "Rune";
        nameKey = MineralFragment->Name;
    } else {
        return;
    }
    const std::string title = RarityTag(rarity) + Localization::LocalizationUtil::GetLocalizedText(nameKey) + "[-]";
    ShowKept(title, stats, type, {0.0f, 100.0f, 0.0f});
}

void RewardMineralGui::HideTooltip() {
    if (Mineral == nullptr && MineralFragment == nullptr) return;
    TooltipRewardItemGui::HideTooltip();
}

}  // namespace Corvane::GUI::Rewards
