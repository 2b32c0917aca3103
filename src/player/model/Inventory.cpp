#include "player/model/Inventory.h"

#include <algorithm>

#include "items/equipment/EquipmentUtil.h"
#include "player/model/IItemBadges.h"

namespace Corvane::Players {

Inventory::InventoryItem Inventory::CreateItem(const Units::Items::EquipmentConfig* item, int instanceId,
                                               std::optional<Units::Items::Alloy> alloy, int upgradeLevel,
                                               int itemPosition, bool storeInInventory, bool showNotification) {
    InventoryItem created =
        Units::Items::EquipmentUtil::CraftedItem(item, instanceId, std::move(alloy), upgradeLevel, itemPosition);
    OnCreateItem.Call(item != nullptr ? item->Id : 0, instanceId);
    if (storeInInventory) CreateItem(created, showNotification);
    return created;
}

void Inventory::CreateItem(InventoryItem item, bool showNotification) {
    if (item.Position == -1) item.Position = GetNextItemPosition();
    if (showNotification && IItemBadges::Current != nullptr) {
        IItemBadges::Current->AddInventoryBadge(item.Position, NewItemBadgeDelay);
    }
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
