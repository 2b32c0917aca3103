/*
 * Maintains five optional parallel lists that together form an item record, where one index means
 * the same item in each. They stay absent until a first change or SetRecord creates them, and the
 * virtual LazyDBInitialization lets a derived class fill them from its own items.
 */
#include "items/equipment/ItemList.h"

#include <cstddef>
#include <utility>

namespace Corvane::Units::Items {

namespace {
template <class T>
void EraseRecordEntry(std::optional<std::vector<T>>& list, int index) {
    // Each list is checked by itself, so an absent or shorter one is left alone.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return;
    list->erase(list->begin() + index);
}
}  // namespace

void ItemList::RemoveItem(int index) {
    if (!_itemIds) LazyDBInitialization();
    EraseRecordEntry(_itemIds, index);
    EraseRecordEntry(_itemUpgradeLevels, index);
    EraseRecordEntry(_itemUsedMinerals, index);
    EraseRecordEntry(_itemPositions, index);
    EraseRecordEntry(_itemInstanceIds, index);
}

void ItemList::CreateItem(int itemId, int itemUpgradeLevel, const std::vector<int>& itemUsedMinerals, int itemPosition,
                          int itemInstanceId) {
    if (!_itemIds) LazyDBInitialization();
    if (!_itemPositions) LazyDBInitialization();
    // A derived initialisation may already have appended entries; the new one goes after them.
    _itemIds->push_back(itemId);
    _itemUpgradeLevels->push_back(itemUpgradeLevel);
    _itemUsedMinerals->push_back(itemUsedMinerals);
    _itemPositions->push_back(itemPosition);
    _itemInstanceIds->push_back(itemInstanceId);
}

void ItemList::LazyDBInitialization() {
    // Replaces earlier contents too, so a repeated call starts from empty lists instead of
    // appending duplicates.
    _itemPositions.emplace();
    _itemInstanceIds.emplace();
    _itemIds.emplace();
    _itemUpgradeLevels.emplace();
    _itemUsedMinerals.emplace();
}

void ItemList::SetRecord(std::vector<int> ids, std::vector<int> instanceIds, std::vector<int> upgradeLevels,
                         std::vector<std::vector<int>> usedMinerals, std::vector<int> positions) {
    _itemIds = std::move(ids);
    _itemInstanceIds = std::move(instanceIds);
    _itemUpgradeLevels = std::move(upgradeLevels);
    _itemUsedMinerals = std::move(usedMinerals);
    _itemPositions = std::move(positions);
}

}  // namespace Corvane::Units::Items
