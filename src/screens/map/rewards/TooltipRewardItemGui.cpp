/*
 * Builds a reward widget's tooltip and keeps hold of it until it is hidden. ShowTooltip picks the
 * content in a fixed order: a nonzero Booster, then an InventoryItem, then bare equipment, shown
 * with its fragment progress. The text goes through ShowKept or ShowKeptDescription, which remove
 * the previous tooltip before storing the new one in _tooltip. HideTooltip and OnDestroy let it go
 * again. Subclasses override ShowTooltip and reuse the same helpers.
 */
#include "screens/map/rewards/TooltipRewardItemGui.h"

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/CVColorUtil.h"
#include "core/util/TextFormat.h"
#include "items/equipment/EquipmentUtil.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/ItemUtil.h"

namespace Corvane::GUI::Rewards {

using Followers::Tooltip::TooltipHandler;

// A negative count, such as the -1 ShowTooltip passes when there is no player, reads as 0. So -1
// of 20 gives "0/20" in white, while 20 of 20 gives "20/20" in the success colour, as does any
// surplus.
std::string TooltipRewardItemGui::RecipeProgressText(int owned, int needed) {
    const int count = owned < 0 ? 0 : owned;
    const auto colours = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    // Falls back to the colour of a default-constructed asset when none is registered.
    const Platform::Color success = colours ? colours->QuestSuccessColor : Configuration::MiscColorsConfigurationAsset{}.QuestSuccessColor;
    return Util::CVColorUtil::ColorString(Util::TextFormat::FormatValues("{0}/{1}", count, needed),
                                          count < needed ? Platform::Color::white : success);
}

std::string TooltipRewardItemGui::RecipeTooltipType(int equipmentId) {
    // Both bounds are inclusive: 199999 gives "Equipment", 200000 gives "Recipe".
    return equipmentId >= 100000 && equipmentId <= 199999 ? "Equipment" : "Recipe";
}

void TooltipRewardItemGui::ShowTooltip() {
    using Localization::LocalizationUtil;
    using Units::Items::EquipmentUtil;
    if (Booster != 0) {
        const Corvane::Booster::BaseBooster* booster = ShownBooster();
        // A nonzero id that the catalogue lacks ends here; it does not fall through to the
        // equipment below.
        if (booster == nullptr) return;
        const std::string title = Util::TextFormat::Format(
            "[{0}]{1}[-]", {EquipmentUtil::GetQualityColorString(booster->Rarity), LocalizationUtil::GetLocalizedText(booster->Infos.Name)});
        ShowKeptDescription(title, BoosterDescription(*booster), PositionToShowTooltip);
        return;
    }
    // Equipment takes precedence over the item's own config, but the crafted values below still
    // come from InventoryItem.
    const Units::Items::EquipmentConfig* equipment =
        Equipment != nullptr ? Equipment : (InventoryItem ? InventoryItem->Equipment : nullptr);
    if (equipment == nullptr) return;
    if (InventoryItem) {
        // The tooltip text is built from a CraftedEquipment, so the item's level, alloy and
        // effects are gathered into a temporary one.
        Units::Items::CraftedEquipment crafted;
        crafted.Config = equipment;
        crafted.UpgradeLevel = InventoryItem->UpgradeLevel;
        crafted.Alloy = InventoryItem->Alloy;
        crafted.Effects = InventoryItem->Effects;
        ShowKept(EquipmentUtil::GetColoredCraftedEquipmentName(*equipment, InventoryItem->AlloyOrNull()),
                 EquipmentUtil::GetCraftedEquipmentTooltip(crafted), "Equipment", PositionToShowTooltip);
        return;
    }
    const Players::PlayerHandler* players = Players::PlayerHandler::Instance();
    const int owned = players != nullptr && players->Player ? players->Player->FragmentQuantityById(equipment->Id) : -1;
    const std::string progress = RecipeProgressText(owned, equipment->FragmendsNeeded);
    const std::string label = LocalizationUtil::GetLocalizedText("RaidRewardPopupRecipeProgression");
    const bool skin = Players::ItemUtil::IsItemSkin(equipment->Id);
    // Only the non-skin text puts a line break before the progress label. A skin is typed "Recipe"
    // whatever its id.
    const std::string stats =
        skin ? Util::TextFormat::Format("{0}[727272]{1}[-]: {2}",
                                        {EquipmentUtil::GetEquipmentSkinTooltip(*equipment, Units::Items::TooltipError::NONE), label, progress})
             : Util::TextFormat::Format("{0}\n[727272]{1}[-]: {2}",
                                        {EquipmentUtil::GetRecipeEquipmentSideComparisonWithEquippedTooltip(*equipment), label, progress});
    ShowKept(EquipmentUtil::GetColoredBaseEquipmentName(*equipment), stats, skin ? "Recipe" : RecipeTooltipType(equipment->Id),
             PositionToShowTooltip);
}

std::string TooltipRewardItemGui::BoosterDescription(const Corvane::Booster::BaseBooster& booster) {
    // An empty key would read the table's generic default text as if it described the booster.
    if (booster.Infos.Description.empty()) return {};
    return booster.Infos.GetDescription();
}

// Null for id 0, without a holder or without a catalogue, so callers must check. They use the
// pointer at once and do not store it.
const Corvane::Booster::BaseBooster* TooltipRewardItemGui::ShownBooster() const {
    if (Booster == 0) return nullptr;
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto catalogue = holder != nullptr ? holder->Get<Corvane::Booster::BoosterCollectionAsset>() : nullptr;
    return catalogue ? catalogue->BoosterById(Booster) : nullptr;
}

// Without a handler this returns null and leaves the current tooltip alone. Otherwise the old one
// is hidden first, because _tooltip holds a single follower and overwriting it would lose the
// handle needed to remove it.
Followers::Tooltip::TooltipFollower* TooltipRewardItemGui::ShowKeptDescription(const std::string& title,
                                                                               const std::string& description,
                                                                               const Platform::Vector3& offset) {
    TooltipHandler* handler = TooltipHandler::Instance();
    if (handler == nullptr) return nullptr;
    HideTooltip();
    _tooltip = handler->ShowDescriptionTooltip(GetGameObject(), title, description, offset, false);
    return _tooltip.Get();
}

Followers::Tooltip::TooltipFollower* TooltipRewardItemGui::ShowKept(const std::string& title, const std::string& stats,
                                                                    const std::string& type, const Platform::Vector3& offset) {
    TooltipHandler* handler = TooltipHandler::Instance();
    if (handler == nullptr) return nullptr;
    HideTooltip();
    _tooltip = handler->ShowTooltip(GetGameObject(), title, stats, type, offset, -1, false);
    // The type is recorded only when the handler returned a follower, so a failed show leaves it
    // empty.
    _tooltipType = _tooltip.Get() != nullptr ? type : std::string();
    return _tooltip.Get();
}

void TooltipRewardItemGui::HideTooltip() {
    Followers::Tooltip::TooltipFollower* tooltip = _tooltip.Get();
    // The state is cleared before the handler is called, so a repeated call finds null and returns
    // early.
    _tooltip.Reset();
    _tooltipType.clear();
    if (tooltip == nullptr) return;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
}

void TooltipRewardItemGui::OnDestroy() {
    // Removes the tooltip before the base class tears the widget down.
    HideTooltip();
    Players::RewardItemGui::OnDestroy();
}

}  // namespace Corvane::GUI::Rewards
