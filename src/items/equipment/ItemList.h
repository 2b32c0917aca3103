#pragma once

#include <optional>
#include <vector>

namespace Corvane::Units::Items {

// A record of a set of owned items as five parallel lists (catalogue ids, instance ids, upgrade
// levels, used minerals, positions), entry i of each describing the same item in the order the items
// were stored. Kept in step with the items by the sets that derive from it; nothing reads it back
// but the sets' own checks. The lists are absent until the first use builds them.
class ItemList {
public:
    virtual ~ItemList() = default;

    const std::optional<std::vector<int>>& ItemIds() const { return _itemIds; }
    const std::optional<std::vector<int>>& ItemInstanceIds() const { return _itemInstanceIds; }
    const std::optional<std::vector<int>>& ItemUpgradeLevels() const { return _itemUpgradeLevels; }
    const std::optional<std::vector<std::vector<int>>>& ItemUsedMinerals() const { return _itemUsedMinerals; }
    const std::optional<std::vector<int>>& ItemPositions() const { return _itemPositions; }

    // Removes the entry at `index` of each list (the lists are built first when absent); an index past
    // the lists' end removes nothing.
    virtual void RemoveItem(int index);
    // Appends one entry to each list, building them first when absent.
    virtual void CreateItem(int itemId, int itemUpgradeLevel, const std::vector<int>& itemUsedMinerals, int itemPosition,
                            int itemInstanceId);
    // Five new empty lists.
    virtual void LazyDBInitialization();

protected:
    // Replaces the five lists at once (a set given whole).
    void SetRecord(std::vector<int> ids, std::vector<int> instanceIds, std::vector<int> upgradeLevels,
                   std::vector<std::vector<int>> usedMinerals, std::vector<int> positions);

private:
    std::optional<std::vector<int>> _itemIds;
    std::optional<std::vector<int>> _itemInstanceIds;
    std::optional<std::vector<int>> _itemUpgradeLevels;
    std::optional<std::vector<std::vector<int>>> _itemUsedMinerals;
    std::optional<std::vector<int>> _itemPositions;
};

}  // namespace Corvane::Units::Items
