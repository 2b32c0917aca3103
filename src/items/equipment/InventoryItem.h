#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/attributes/AttributeEffect.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/catalogues/GenericItem.h"
#include "items/minerals/Alloy.h"

namespace Corvane::Units::Items {

// An item held by the player or worn by a boss: its catalogue definition (shared, held by the
// registry for the run), its upgrade level, its alloy and the effects it grants as crafted.
class InventoryItem {
public:
    const GenericItem* Object{};
    const EquipmentConfig* Equipment{};
    int UpgradeLevel{};
    std::vector<int> UsedMinerals;
    std::optional<Items::Alloy> Alloy;
    std::vector<Attributes::AttributeEffect> Effects;
    std::string Name;
    int Position = -1;
    int InstanceId{};

    const Items::Alloy* AlloyOrNull() const { return Alloy.has_value() ? &*Alloy : nullptr; }
};

}  // namespace Corvane::Units::Items
