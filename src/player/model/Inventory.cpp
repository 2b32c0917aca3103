#include "player/model/Inventory.h"

#include <algorithm>

#include "items/equipment/EquipmentUtil.h"

namespace Corvane::Players {

Inventory::InventoryItem Inventory::CreateItem(const Units::Items::EquipmentConfig* item, int instanceId,
                                               std::optional<Units::Items::Alloy> alloy, int upgradeLevel,
                                               int itemPosition, bool storeInInventory) {
    InventoryItem created =
        Units::Items::EquipmentUtil::CraftedItem(item, instanceId, std::move(alloy), upgradeLevel, itemPosition);
    OnCreateItem.Call(item != nullptr ? item->Id : 0, instanceId);
    if (storeInInventory) CreateItem(created);
    return created;
}

void Inventory::CreateItem(InventoryItem item) {
    if (item.Position == -1) item.Position = GetNextItemPosition();
    Items.push_back(std::move(item));
}

int Inventory::GetNextItemPosition() const {
    int position = 0;
    while (ItemBySlotPosition(position) != nullptr) ++position;
    return position;
}

const Inventory::InventoryItem* Inventory::ItemBySlotPosition(int position) const {
    const auto it = std::find_if(Items.begin(), Items.end(), [position](const InventoryItem& i) { return i.Position == position; });
    return it != Items.end() ? &*it : nullptr;
}

}  // namespace Corvane::Players
