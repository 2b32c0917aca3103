/*
 * Keeps the owned items in two forms: the Items list the game works with, and the inherited
 * parallel record lists that describe them. Adding or removing an item changes both and then saves
 * the inventory to the local preferences. A missing record is rebuilt from Items first, and that
 * has to happen before Items itself changes.
 */
#include "player/model/Inventory.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/ItemCollectionAsset.h"
#include "items/equipment/EquipmentUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/IItemBadges.h"

namespace Corvane::Players {

namespace {
// Also written to the record for an item that has no catalogue object.
constexpr int InventoryEmptyEntryId = -1;

template <class T>
const T* InventoryRecordEntry(const std::vector<T>* list, std::size_t index) {
    // Null for an absent list and for one shorter than the item list, so the caller can put in a
    // default for that field.
    return list != nullptr && index < list->size() ? &(*list)[index] : nullptr;
}
}  // namespace

void Inventory::SetInventory(const std::vector<int>* storedItems, const std::vector<int>* storedInstanceIds,
                             const std::vector<int>* storedItemLevels, const std::vector<std::vector<int>>* storedAlloys,
                             const std::vector<int>* storedItemPositions) {
    Items.clear();
    SetRecord(storedItems ? *storedItems : std::vector<int>{}, storedInstanceIds ? *storedInstanceIds : std::vector<int>{},
              storedItemLevels ? *storedItemLevels : std::vector<int>{},
              storedAlloys ? *storedAlloys : std::vector<std::vector<int>>{},
              storedItemPositions ? *storedItemPositions : std::vector<int>{});
    if (storedItems != nullptr) {
        const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
        for (std::size_t i = 0; i < storedItems->size(); ++i) {
            const int id = (*storedItems)[i];
            if (id == InventoryEmptyEntryId) continue;
            const std::vector<int>* minerals = InventoryRecordEntry(storedAlloys, i);
            const int* instanceId = InventoryRecordEntry(storedInstanceIds, i);
            const int* level = InventoryRecordEntry(storedItemLevels, i);
            const int* position = InventoryRecordEntry(storedItemPositions, i);
            // Fields the record lacks fall back to instance 0, level 0 and position -1. With items
            // {12, 40} and levels {3}, item 12 gets level 3 and item 40 gets level 0.
            InventoryItem stored = Units::Items::EquipmentUtil::CraftedItem(
                catalogue ? catalogue->EquipmentById(id) : nullptr, instanceId ? *instanceId : 0,
                Units::Items::Alloy::AlloyFromIdList(minerals), level ? *level : 0, position ? *position : -1);
            // The record's own mineral list, also for an item the catalogue does not know.
            stored.UsedMinerals = minerals ? *minerals : std::vector<int>{};
            Items.push_back(std::move(stored));
        }
    }
    // Saved once, after the loop, so the stored copy is written from the complete list.
    Utils::LocalPrefsUtils::SaveInventory(*this);
}

Inventory::InventoryItem Inventory::CreateItem(const Units::Items::EquipmentConfig* item, int instanceId,
                                               std::optional<Units::Items::Alloy> alloy, int upgradeLevel,
                                               int itemPosition, bool storeInInventory, bool showNotification) {
    InventoryItem created =
        Units::Items::EquipmentUtil::CraftedItem(item, instanceId, std::move(alloy), upgradeLevel, itemPosition);
    // Raised before the item is stored, and also when it is not stored at all, so a listener
    // cannot count on finding it in Items. A null item is announced with id 0.
    OnCreateItem.Call(item != nullptr ? item->Id : 0, instanceId);
    // Stores a copy: if position -1 was asked for, the chosen slot is set on the stored item,
    // while the returned one keeps -1.
    if (storeInInventory) CreateItem(created, showNotification);
    return created;
}

void Inventory::CreateItem(InventoryItem item, bool showNotification) {
    // Settled before the badge is raised, because the badge is tied to the final slot.
    if (item.Position == -1) item.Position = GetNextItemPosition();
    if (showNotification && IItemBadges::Current != nullptr) {
        IItemBadges::Current->AddInventoryBadge(item.Position, NewItemBadgeDelay);
    }
    // The record follows the items it describes: one missing is rebuilt from them before the new entry.
    if (!ItemIds()) LazyDBInitialization();
    Items.push_back(std::move(item));
    // The parameter has been moved from, so the record entry is read from the stored item.
    const InventoryItem& stored = Items.back();
    ItemList::CreateItem(stored.Object != nullptr ? stored.Object->Id : InventoryEmptyEntryId, stored.UpgradeLevel,
                         stored.UsedMinerals, stored.Position, stored.InstanceId);
    Utils::LocalPrefsUtils::SaveInventory(*this);
}

void Inventory::RemoveItem(const InventoryItem& item) {
    // Copied first because `item` may refer to an element of Items, which the removals below shift
    // or destroy.
    const int instanceId = item.InstanceId;
    for (int index = 0; index < Count();) {
        if (Items[static_cast<std::size_t>(index)].InstanceId == instanceId) {
            // The index stays put after a removal, since the next item has moved into its place.
            RemoveItem(index);
        } else {
            ++index;
        }
    }
}

void Inventory::RemoveItem(int index) {
    if (index < 0 || index >= Count()) return;
    // Has to come before the erase: a record rebuilt afterwards would already lack the item, and
    // the removal below would then hit its neighbour.
    if (!ItemIds()) LazyDBInitialization();
    ItemList::RemoveItem(index);
    Items.erase(Items.begin() + index);
    Utils::LocalPrefsUtils::SaveInventory(*this);
}

bool Inventory::CanAddNewItem(int itemsToAdd) const {
    const Player* player = PlayerHandler::CurrentPlayer();
    // An exact fit is accepted: with size 48 and 46 items held, 2 more fit and 3 do not.
    return player != nullptr && player->InventorySize() >= Count() + itemsToAdd;
}

void Inventory::LazyDBInitialization() {
    ItemList::LazyDBInitialization();
    std::vector<int> ids, instanceIds, levels, positions;
    std::vector<std::vector<int>> minerals;
    // Each item adds one entry to all five lists, which keeps them aligned by index.
    for (const InventoryItem& item : Items) {
        positions.push_back(item.Position);
        instanceIds.push_back(item.InstanceId);
        ids.push_back(item.Object != nullptr ? item.Object->Id : InventoryEmptyEntryId);
        levels.push_back(item.UpgradeLevel);
        minerals.push_back(item.UsedMinerals);
    }
    SetRecord(std::move(ids), std::move(instanceIds), std::move(levels), std::move(minerals), std::move(positions));
}

// The smallest free position: with 0, 1 and 3 taken it gives 2. The inventory size is not
// consulted, so callers check for room themselves.
int Inventory::GetNextItemPosition() const {
    int position = 0;
    while (ItemBySlotPosition(position) != nullptr) ++position;
    return position;
}

// The first match in list order, or null. The pointer refers into Items and may dangle once an
// item is added or removed.
const Inventory::InventoryItem* Inventory::ItemBySlotPosition(int position) const {
    const auto it = std::find_if(Items.begin(), Items.end(), [position](const InventoryItem& i) { return i.Position == position; });
    return it != Items.end() ? &*it : nullptr;
}

}  // namespace Corvane::Players
