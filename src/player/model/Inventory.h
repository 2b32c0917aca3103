#pragma once

#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/InventoryItem.h"
#include "items/equipment/ItemList.h"
#include "items/minerals/Alloy.h"

namespace Corvane::Players {

// The player's owned items that sit in the inventory, with their slot positions (from 0). Its record
// lists hold one entry per stored item, and after SetInventory also the record's empty (-1) entries.
class Inventory : public Units::Items::ItemList {
public:
    using InventoryItem = Units::Items::InventoryItem;

    // Raised with the catalogue id and the instance id of every item made by CreateItem.
    Callback<int, int> OnCreateItem{1, false};
    std::vector<InventoryItem> Items;

    // Replaces the content from the record's parallel lists (an absent list counts as empty): each
    // entry other than an empty one (-1) becomes an owned item with its crafted name and its effects at
    // its upgrade level.
    void SetInventory(const std::vector<int>* storedItems, const std::vector<int>* storedInstanceIds,
                      const std::vector<int>* storedItemLevels, const std::vector<std::vector<int>>* storedAlloys,
                      const std::vector<int>* storedItemPositions);

    using ItemList::CreateItem;
    // Makes an owned item; stores it when asked. Position -1 lets the inventory choose the
    // smallest free one. With `showNotification` the stored item's slot gets its new-item badge, announced
    // 3.4 seconds later (the item is still flying to its slot).
    InventoryItem CreateItem(const Units::Items::EquipmentConfig* item, int instanceId,
                             std::optional<Units::Items::Alloy> alloy, int upgradeLevel, int itemPosition,
                             bool storeInInventory, bool showNotification = false);
    void CreateItem(InventoryItem item, bool showNotification = false);
    // Takes out every stored item of that instance (sold or equipped); none of it changes nothing.
    void RemoveItem(const InventoryItem& item);
    // Takes out the item at that index of Items with its record entry; an index out of range removes
    // nothing.
    void RemoveItem(int index) override;
    // Whether itemsToAdd more items fit into the handler's player's inventory size; false with no
    // player loaded.
    bool CanAddNewItem(int itemsToAdd) const;
    // The record lists rebuilt from Items.
    void LazyDBInitialization() override;

    static constexpr float NewItemBadgeDelay = 3.4f;
    int GetNextItemPosition() const;
    const InventoryItem* ItemBySlotPosition(int position) const;
    int Count() const { return static_cast<int>(Items.size()); }
};

}  // namespace Corvane::Players
