#pragma once

#include <optional>
#include <vector>

#include "items/attributes/AttributeEffect.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/minerals/Alloy.h"

namespace Corvane::Units::Items {

class InventoryItem;

// A piece as the tooltips show it: its definition, upgrade level, alloy and the effects it grants.
struct CraftedEquipment {
    const EquipmentConfig* Config{};
    int UpgradeLevel{};
    std::optional<Items::Alloy> Alloy;
    std::vector<Attributes::AttributeEffect> Effects;

    const Items::Alloy* AlloyOrNull() const { return Alloy.has_value() ? &*Alloy : nullptr; }
    static CraftedEquipment FromItem(const InventoryItem& item);
};

}  // namespace Corvane::Units::Items
