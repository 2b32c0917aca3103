#pragma once

#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/InventoryItem.h"
#include "items/minerals/Alloy.h"

namespace Corvane::Players {

// The player's owned items that sit in the inventory, with their slot positions (from 0).
class Inventory {
public:
    using InventoryItem = Units::Items::InventoryItem;

    // Raised with the catalogue id and the instance id of every item made by CreateItem.
    Callback<int, int> OnCreateItem{1, false};
    std::vector<InventoryItem> Items;

    // Makes an owned item; stores it when asked. Position -1 lets the inventory choose the
    // smallest free one. With `showNotification` the stored item's slot gets its new-item badge, announced
    // 3.4 seconds later (the item is still flying to its slot).
    InventoryItem CreateItem(const Units::Items::EquipmentConfig* item, int instanceId,
                             std::optional<Units::Items::Alloy> alloy, int upgradeLevel, int itemPosition,
                             bool storeInInventory, bool showNotification = false);
    void CreateItem(InventoryItem item, bool showNotification = false);

    static constexpr float NewItemBadgeDelay = 3.4f;
    int GetNextItemPosition() const;
    const InventoryItem* ItemBySlotPosition(int position) const;
    int Count() const { return static_cast<int>(Items.size()); }
};

}  // namespace Corvane::Players
