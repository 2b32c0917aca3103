/*
 * Answers the crafting screen's questions: which mineral or fragment an id means, whether a
 * mineral may enter a slot, and how many the player owns. It keeps no state; definitions come from
 * ItemsConfig and quantities from the current player context. Look-ups and random draws hand out
 * pointers rather than copies, with null for no result, so callers must check before use.
 */
#include "items/minerals/CraftingUtil.h"

#include <vector>

#include "core/util/CVRandom.h"
#include "items/IItemsPlayerContext.h"
#include "items/ItemsConfig.h"
#include "platform/log/LogSink.h"

namespace Corvane::Units::Items {

using Minerals::MineralAsset;
using Minerals::MineralFragmentAsset;
using Minerals::MineralType;

const MineralAsset* CraftingUtil::GetMineralById(int id) {
    return ItemsConfig::MineralById(id);
}

const MineralFragmentAsset* CraftingUtil::GetMineralFragmentById(int id) {
    for (const auto& fragment : ItemsConfig::MineralFragments()) {
        if (fragment.Id == id) return &fragment;
    }
    return nullptr;
}

// If several fragments name the same mineral, the first in catalogue order is returned.
const MineralFragmentAsset* CraftingUtil::GetMineralFragmentByMineralId(int mineralId) {
    for (const auto& fragment : ItemsConfig::MineralFragments()) {
        if (fragment.MineralId == mineralId) return &fragment;
    }
    return nullptr;
}

const MineralAsset* CraftingUtil::RandomMineral() {
    const auto& minerals = ItemsConfig::Minerals();
    if (minerals.empty()) return nullptr;
    // The highest valid index; the check for an empty catalogue above keeps it from becoming -1.
    const int last = static_cast<int>(minerals.size()) - 1;
    return &minerals[static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(0, last))];
}

const MineralAsset* CraftingUtil::RandomMineralByTier(EquipmentTier tier, bool excludeEnhancers) {
    std::vector<const MineralAsset*> candidates;
    for (const auto& mineral : ItemsConfig::Minerals()) {
        if (excludeEnhancers && mineral.Type == MineralType::Enhancer) continue;
        if (mineral.Tier == tier || mineral.Type == MineralType::Rune) candidates.push_back(&mineral);
    }
    if (candidates.empty()) {
        Platform::Debug::LogError("The mineral catalogue holds no mineral of tier " +
                                  Corvane::Utils::EnumCache<EquipmentTier>::String(tier) + " and no rune");
        return nullptr;
    }
    const int last = static_cast<int>(candidates.size()) - 1;
    return candidates[static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(0, last))];
}

// The slot is checked first, then the rules for the mineral's type; a regular mineral passes in
// any unlocked slot, since it cannot break either rule. The panel counts describe the alloy before
// the mineral is added.
CanAddMineralResult CraftingUtil::CanAddMineral(const CraftingSlotState* slot, const MineralAsset& mineral,
                                                const CraftingPanelState& panel) {
    if (slot == nullptr || slot->Locked) return CanAddMineralResult::InvalidSlot;
    const MineralAsset* current = slot->Mineral;
    if (mineral.Type == MineralType::Rune) {
        // Swapping one rune for another leaves the count unchanged, so it is exempt from the
        // one-rune limit.
        const bool replacesRune = current != nullptr && current->Type == MineralType::Rune;
        if (panel.RunesCount > 0 && !replacesRune) return CanAddMineralResult::CantHaveMoreThanOneRune;
        // With 4 slots and 3 gems, a rune would take the last place left for a regular mineral: 3
        // + 1 == 4, so it is refused.
        if (panel.GemsCount + 1 == panel.MineralSlots) return CanAddMineralResult::CantHaveOnlyRunesAndGems;
        return CanAddMineralResult::AllowedReplacement;
    }
    if (mineral.Type == MineralType::Enhancer) {
        // An enhancer put onto another enhancer leaves the gem count as it is, and one put onto a
        // rune takes no regular mineral's place, so neither needs the check below.
        const bool ontoRegularOrEmpty = current == nullptr || current->IsRegular();
        // With 4 slots, 1 rune and 2 gems, one place remains for a regular mineral; 2 + 1 == 4 -
        // 1, so another gem is refused. The rune count then only selects which reason is reported.
        if (ontoRegularOrEmpty && panel.GemsCount + 1 == panel.MineralSlots - panel.RunesCount) {
            return panel.RunesCount == 0 ? CanAddMineralResult::CantHaveOnlyGems
                                         : CanAddMineralResult::CantHaveOnlyRunesAndGems;
        }
    }
    return CanAddMineralResult::AllowedReplacement;
}

int CraftingUtil::GetOwnedQuantityOfMinerals(const MineralAsset& mineral) {
    auto* context = IItemsPlayerContext::Current;
    return context != nullptr ? context->MineralQuantity(mineral.Id) : 0;
}

int CraftingUtil::GetOwnedQuantityOfMineralsFragments(const MineralFragmentAsset& fragment) {
    auto* context = IItemsPlayerContext::Current;
    if (context == nullptr) return 0;
    // A missing entry reads as 0, the same as having no player context, so callers cannot tell
    // "unknown" from "none owned".
    return context->MineralFragmentQuantity(fragment.Id).value_or(0);
}

}  // namespace Corvane::Units::Items
