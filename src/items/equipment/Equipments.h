#pragma once

#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentSlot.h"
#include "items/equipment/InventoryItem.h"
#include "items/equipment/ItemList.h"

namespace Corvane::Units::Items {

// The items a boss wears (or its skins). For the player's own boss a change of the set recomputes the
// current boss's equipment and total attributes; the player layer also stores the set locally. Its
// record lists hold one entry per worn item, in `Equips` order.
class Equipments : public ItemList {
public:
    std::vector<InventoryItem> Equips;
    // Fires (last subscriber first) whenever the total item level is recomputed.
    Callback<> OnItemLevelChange{1, false};

    int TotalItemLevel() const { return _totalItemLevel; }

    // Replaces the items; none leaves the set as it is.
    void SetEquipments(const std::vector<InventoryItem>* items, int bossLevel, int bossId, bool isPlayerBoss);
    // The position an item of this definition takes in the set now: its slot's fixed number (1000
    // head, 1001 chest, 1002 weapon, 1003 shoulders, 1004 hands, 1005 legs) or, for a trinket, the
    // smallest number from 1006 up that no worn item holds; 0, logged, for a slot without a number.
    int CalculateItemPosition(const EquipmentConfig& equip) const;
    // The same rule beside the positions already given out.
    static int PositionAmong(const EquipmentConfig& equip, const std::vector<int>& taken);
    using ItemList::CreateItem;
    // Equips one item with its crafted name and effects; always true.
    bool CreateItem(int instanceId, const EquipmentConfig* item, std::optional<Alloy> alloy, int upgradeLevel, int itemPosition);
    // The first worn item of the slot, or for AnyFinger the finger-th worn ring (0 counts as the
    // fourth); null when absent.
    const InventoryItem* ItemByEquipmentSlot(EquipmentSlot slot, int finger) const;
    // For AnyFinger with `returnWeaker`: the ring of lowest base item level when four are worn.
    const InventoryItem* ItemByEquipmentSlot(EquipmentSlot slot, bool returnWeaker) const;
    bool ContainsAnything() const { return !Equips.empty(); }
    // True when this very object is one of the worn items.
    bool ContainsItem(const InventoryItem& item) const;
    // Takes the item of that instance off (the set's owner is refreshed); false when it is not worn. The
    // total is recomputed once more either way, so a removal fires the level change twice and a
    // miss once.
    bool RemoveItem(const InventoryItem& item);
    // Takes the worn item at that index off, with its record entry; an index out of range removes
    // nothing.
    void RemoveItem(int index) override;
    // The record lists from the worn items.
    void LazyDBInitialization() override;

    int BossId() const { return _bossId; }
    bool IsPlayerBoss() const { return _isPlayerBoss; }

private:
    void Refresh();
    void RecomputeTotal();
    void RefreshOwner();

    int _totalItemLevel{};
    int _bossId = -1;
    bool _isPlayerBoss{};
};

}  // namespace Corvane::Units::Items
