#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "items/EquipmentSetAsset.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"

#include <string>

namespace Corvane::Units::Items {

class GenericItem;
class Alloy;
class IItemTextSource;

// The item lookups over the holder's equipment sets and minerals, and the item tooltip texts.
class ItemLookup {
public:
    // Where the item and attribute texts of the tooltips come from; installed by the item code.
    static inline IItemTextSource* ItemTexts = nullptr;

    static const EquipmentSetAsset* EquipmentSetById(const Utils::ConfigAssetHolder& holder, int id);
    static const Minerals::MineralAsset* GetMineralById(const Utils::ConfigAssetHolder& holder, int id);

    static std::string GetItemName(const GenericItem* item, const Alloy* alloy);
    static std::string MineralFullAttributes(const Minerals::MineralAsset* item);
    static std::string MineraFragmentFullAttributes(const Utils::ConfigAssetHolder& holder,
                                                    const Minerals::MineralFragmentAsset* item);
};

}  // namespace Corvane::Units::Items
