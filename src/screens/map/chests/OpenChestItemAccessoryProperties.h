#pragma once

#include "items/equipment/InventoryItem.h"
#include "screens/map/chests/OpenChestItemProperties.h"

namespace Corvane::GUI::Panels {

// The property view of a revealed equipment item: its icon in the item rarity frame, no quantity,
// its crafted name, its comparison with the piece the current boss wears in the same slot, and the
// accessory type.
class OpenChestItemAccessoryProperties : public OpenChestItemProperties {
public:
    // An item without equipment shows only its type.
    void SetupAccessory(const Units::Items::InventoryItem& item);
};

}  // namespace Corvane::GUI::Panels
