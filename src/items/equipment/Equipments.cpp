/*
 * Keeps a boss's worn items in two parallel forms: the Equips vector that lookups search, and the
 * record lists inherited from ItemList, whose entry i describes Equips[i]. Adding or removing an
 * item changes both forms and then runs Refresh, which sums the item level, notifies listeners and
 * updates the owning boss. The record lists may be absent until first needed and are then rebuilt
 * from Equips, so the order in which the two forms change matters.
 */
#include "items/equipment/Equipments.h"

#include <algorithm>
#include <string>

#include "core/collections/EnumCache.h"
#include "items/IItemsPlayerContext.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "platform/log/LogSink.h"

namespace Corvane::Units::Items {

void Equipments::SetEquipments(const std::vector<InventoryItem>* items, int bossLevel, int bossId, bool isPlayerBoss) {
    (void)bossLevel;
    // Refresh at the end reads both owner fields, so they are set before it; otherwise the
    // previous owner would be updated.
    _bossId = bossId;
    _isPlayerBoss = isPlayerBoss;
    if (items == nullptr) {
        Equips.clear();
        _totalItemLevel = 0;
        return;
    }
    Equips = *items;
    std::vector<int> ids, instanceIds, upgrades, positions;
    std::vector<std::vector<int>> minerals;
    for (const auto& item : Equips) {
        // An item without a catalogue object still gets an entry, with id -1, so the five lists
        // keep equal lengths and matching indexes.
        ids.push_back(item.Object != nullptr ? item.Object->Id : -1);
        instanceIds.push_back(item.InstanceId);
        upgrades.push_back(item.UpgradeLevel);
        minerals.push_back(item.UsedMinerals);
        positions.push_back(item.Position);
    }
    SetRecord(std::move(ids), std::move(instanceIds), std::move(upgrades), std::move(minerals), std::move(positions));
    Refresh();
}

int Equipments::PositionAmong(const EquipmentConfig& equip, const std::vector<int>& taken) {
    switch (equip.Slot) {
        case EquipmentSlot::Head: return 1000;
        case EquipmentSlot::Chest: return 1001;
        case EquipmentSlot::Weapon: return 1002;
        case EquipmentSlot::Shoulders: return 1003;
        case EquipmentSlot::Hands: return 1004;
        case EquipmentSlot::Legs: return 1005;
        case EquipmentSlot::AnyFinger: {
            // With 1006 and 1008 taken the search stops at 1007, so a gap left by a removed
            // trinket is filled first. A fifth trinket gets 1010, which is logged but still
            // returned.
            int position = 1006;
            while (std::find(taken.begin(), taken.end(), position) != taken.end()) ++position;
            if (position >= 1010) Platform::Debug::LogError("More than 4 trinkets added!");
            return position;
        }
        default:
            Platform::Debug::LogError("Slot problem in item " + EquipmentUtil::GetCraftedEquipmentName(equip, nullptr) + "! [" +
                                      Corvane::Utils::EnumCache<EquipmentSlot>::String(equip.Slot) + "]");
            return 0;
    }
}

int Equipments::CalculateItemPosition(const EquipmentConfig& equip) const {
    std::vector<int> taken;
    taken.reserve(Equips.size());
    for (const auto& item : Equips) taken.push_back(item.Position);
    return PositionAmong(equip, taken);
}

bool Equipments::CreateItem(int instanceId, const EquipmentConfig* item, std::optional<Alloy> alloy, int upgradeLevel,
                            int itemPosition) {
    InventoryItem made = EquipmentUtil::CraftedItem(item, instanceId, std::move(alloy), upgradeLevel, itemPosition);
    // The record's entry first: lists still absent are built from the items worn so far.
    ItemList::CreateItem(made.Object != nullptr ? made.Object->Id : -1, made.UpgradeLevel, made.UsedMinerals, made.Position,
                         made.InstanceId);
    // Moved only now, because the record call above reads its fields. Added any earlier, it would
    // be part of a lazy rebuild and then be recorded a second time.
    Equips.push_back(std::move(made));
    Refresh();
    return true;
}

bool Equipments::ContainsItem(const InventoryItem& item) const {
    // Compares addresses, so a copy with the same instance id does not match.
    return std::any_of(Equips.begin(), Equips.end(), [&item](const InventoryItem& worn) { return &worn == &item; });
}

bool Equipments::RemoveItem(const InventoryItem& item) {
    // The worn copy of that instance: callers hold the inventory's or the tooltip's copy of the item.
    const auto worn = std::find_if(Equips.begin(), Equips.end(), [&item](const InventoryItem& w) { return w.InstanceId == item.InstanceId; });
    const bool found = worn != Equips.end();
    if (found) RemoveItem(static_cast<int>(worn - Equips.begin()));
    RecomputeTotal();
    return found;
}

void Equipments::RemoveItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Equips.size()) return;
    // The record goes first: absent lists are rebuilt from Equips, which must still hold the item
    // for the index to name the same entry in both.
    ItemList::RemoveItem(index);
    Equips.erase(Equips.begin() + index);
    Refresh();
}

void Equipments::LazyDBInitialization() {
    // The base call makes all lists present and empty, so the qualified CreateItem calls below
    // append without starting this initialisation again.
    ItemList::LazyDBInitialization();
    for (const auto& item : Equips) {
        ItemList::CreateItem(item.Object != nullptr ? item.Object->Id : -1, item.UpgradeLevel, item.UsedMinerals, item.Position,
                             item.InstanceId);
    }
}

void Equipments::Refresh() {
    RecomputeTotal();
    RefreshOwner();
}

void Equipments::RecomputeTotal() {
    _totalItemLevel = 0;
    for (const auto& item : Equips) {
        _totalItemLevel += EquipmentUtil::GetCraftedEquipmentItemLevel(item.Equipment, item.AlloyOrNull(), item.UpgradeLevel);
    }
    // Runs even when the sum is unchanged and, within Refresh, before the owner's attributes are
    // recomputed.
    OnItemLevelChange.Call();
}

void Equipments::RefreshOwner() {
    if (!_isPlayerBoss || IItemsPlayerContext::Current == nullptr) return;
    // The set's owner is refreshed, which need not be the boss being played.
    if (BossInformation* boss = IItemsPlayerContext::Current->BossById(_bossId)) {
        boss->SetAllEquipmentAttributes();
        boss->SetAllTotalAttributes();
    }
}

const InventoryItem* Equipments::ItemByEquipmentSlot(EquipmentSlot slot, int finger) const {
    if (slot == EquipmentSlot::AnyFinger) {
        // Rings count from 1 in Equips order, not by position number; with two worn, finger 0
        // looks for a fourth and yields null.
        const int wanted = finger == 0 ? 4 : finger;
        int seen = 0;
        for (const auto& item : Equips) {
            if (item.Equipment == nullptr || item.Equipment->Slot != EquipmentSlot::AnyFinger) continue;
            if (++seen == wanted) return &item;
        }
        return nullptr;
    }
    for (const auto& item : Equips) {
        if (item.Equipment != nullptr && item.Equipment->Slot == slot) return &item;
    }
    return nullptr;
}

const InventoryItem* Equipments::ItemByEquipmentSlot(EquipmentSlot slot, bool returnWeaker) const {
    if (slot != EquipmentSlot::AnyFinger || !returnWeaker) return ItemByEquipmentSlot(slot, 0);
    std::vector<const InventoryItem*> rings;
    for (const auto& item : Equips) {
        if (item.Equipment != nullptr && item.Equipment->Slot == EquipmentSlot::AnyFinger) rings.push_back(&item);
    }
    // Only a full set of four trinkets has one to give up; on equal levels the later one is given.
    if (rings.size() != 4) return nullptr;
    const InventoryItem* weakest = rings.front();
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // For levels 10, 8, 8, 12 the choice moves to the second ring, then to the third because
        // it is equal, and stays there.
        if (!(weakest->Equipment->BaseItemLevel < rings[i]->Equipment->BaseItemLevel)) weakest = rings[i];
    }
    return weakest;
}

}  // namespace Corvane::Units::Items
