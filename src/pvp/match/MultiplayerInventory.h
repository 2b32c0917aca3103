#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "net/records/pvp/ClassType.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MultiplayerData.h"

namespace Corvane::Multiplayer {

// One entry of the mode's inventory: a minion, formation or upgrade box by its position in the
// player's lists (an ARCHETYPE entry is an empty cell asking for that archetype).
struct InventoryItem {
    int Id = 0;
    int Index = 0;
    POCO::Multiplayer::ClassType Type = POCO::Multiplayer::ClassType::MINION;
};

// An equipped formation: its formation entry and one entry per cell, in cell order.
struct ItemFormation {
    InventoryItem Formation;
    std::vector<InventoryItem> Minions;
};

// The key of the new-item flags taken at a sort: an item's id and kind.
struct IdAndClassType {
    int Id = 0;
    POCO::Multiplayer::ClassType ClassType = POCO::Multiplayer::ClassType::MINION;

    auto operator<=>(const IdAndClassType&) const = default;
};

enum class InventortyFilterType : int { ARCHETYPE = 0, FORMATION = 1, UPGRADE = 2 };
struct MultiplayerFilter {
    InventortyFilterType FilterType = InventortyFilterType::ARCHETYPE;
    int Index = 0;
};

// The client's index over the player's minions, formations and upgrade boxes: the unequipped items in
// display order (optionally filtered) and the formations equipped on each party slot. Entries point
// into the player's lists by position, so those lists are only appended to while it is in use.
class MultiplayerInventory {
public:
    // Whether the notification manager holds a new-item badge for that id and kind (none: no badges).
    static inline std::function<bool(int, POCO::Multiplayer::ClassType)> HasNewItemBadge;

    explicit MultiplayerInventory(std::shared_ptr<POCO::Multiplayer::MultiplayerData> data = nullptr) : _data(std::move(data)) {}

    std::vector<InventoryItem> Inventory;
    std::map<int, ItemFormation> Equipped;

    const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& Data() const { return _data; }
    std::shared_ptr<POCO::Multiplayer::Minion> GetMinion(const InventoryItem& item) const;
    std::shared_ptr<POCO::Multiplayer::Formation> GetFormation(const InventoryItem& item) const;
    std::shared_ptr<POCO::Multiplayer::UpgradeBox> GetUpgrade(const InventoryItem& item) const;

    void Filter(std::optional<MultiplayerFilter> filter);
    void AddMinion(const POCO::Multiplayer::Minion& minion, int index);
    void AddFormation(const POCO::Multiplayer::Formation& formation, int index);
    void AddUpgradeBox(const POCO::Multiplayer::UpgradeBox& box, int index);
    void SortItems();
    void Reorder() { Filter(_filter); }
    void Cleanup();
    bool HasEquippedFormationAt(int slot) const { return Equipped.contains(slot); }
    int GetEquippedMinionsCountAt(int slot) const;
    // Over every equipped slot; the current slot's question reads the record's current slot.
    int NumberOfEquippedMinion() const;
    bool HaveAtLeastOneMinionInEquippedFormation() const;
    bool HaveAtLeastOneMinionEquipped() const;
    bool HaveFormationEquipped() const;
    int GetFirstFormationIndex() const;
    // The slot's minions as cell entries; the list is the inventory's own, refilled by the next call.
    const std::vector<POCO::Multiplayer::MinionAtCell>& ToMinionAtCells(int slot);

    // The inventory of a mode record (the player's, when it is loaded); none for none.
    static std::unique_ptr<MultiplayerInventory> GetMultiplayerMinions(std::shared_ptr<POCO::Multiplayer::MultiplayerData> data,
                                                                       int maxFormationSlots, int formationCells);

    // Whether the filter in force lists an item of that kind (a minion by its archetype).
    bool Admits(POCO::Multiplayer::ClassType type, const POCO::Multiplayer::Minion* minion) const;

private:
    // Negative when a comes first.
    int Compare(const InventoryItem& a, const InventoryItem& b) const;

    std::shared_ptr<POCO::Multiplayer::MultiplayerData> _data;
    std::optional<MultiplayerFilter> _filter;
    std::map<IdAndClassType, bool> _notificationDictionary;
    std::vector<POCO::Multiplayer::MinionAtCell> _minionAtCells;
};

}  // namespace Corvane::Multiplayer
