#pragma once

#include "items/EquipmentTier.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"

namespace Corvane::Units::Items {

enum class CanAddMineralResult : int {
    AllowedReplacement = 0,
    InvalidSlot = 1,
    CantHaveOnlyRunesAndGems = 2,
    CantHaveOnlyGems = 3,
    CantHaveMoreThanOneRune = 4,
};

// What the crafting screen knows of the slot a mineral is put into.
struct CraftingSlotState {
    bool Locked{};
    // The mineral already in the slot, or null.
    const Minerals::MineralAsset* Mineral{};
};

// What the crafting screen knows of the alloy being built.
struct CraftingPanelState {
    int GemsCount{};
    int RunesCount{};
    int MineralSlots{};
};

// Crafting checks and mineral look-ups of the catalogue held by the configuration holder.
class CraftingUtil {
public:
    static const Minerals::MineralAsset* GetMineralById(int id);
    static const Minerals::MineralFragmentAsset* GetMineralFragmentById(int id);
    static const Minerals::MineralFragmentAsset* GetMineralFragmentByMineralId(int mineralId);
    // A random mineral of the catalogue on the shared generator; null for an empty catalogue.
    static const Minerals::MineralAsset* RandomMineral();
    // A random mineral of the tier, or a rune of any tier, drawn among exactly those candidates (so
    // the draw ends even when the catalogue holds none: then null, with an error logged).
    // `excludeEnhancers` leaves enhancers out of the candidates.
    static const Minerals::MineralAsset* RandomMineralByTier(EquipmentTier tier, bool excludeEnhancers = false);
    // Keeps at least one regular mineral and at most one rune in every alloy.
    static CanAddMineralResult CanAddMineral(const CraftingSlotState* slot, const Minerals::MineralAsset& mineral,
                                             const CraftingPanelState& panel);
    static int GetOwnedQuantityOfMinerals(const Minerals::MineralAsset& mineral);
    static int GetOwnedQuantityOfMineralsFragments(const Minerals::MineralFragmentAsset& fragment);
};

}  // namespace Corvane::Units::Items
