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
    _bossId = bossId;
    _isPlayerBoss = isPlayerBoss;
    if (items == nullptr) {
        Equips.clear();
        _totalItemLevel = 0;
        return;
    }
    Equips = *items;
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
    Equips.push_back(EquipmentUtil::CraftedItem(item, instanceId, std::move(alloy), upgradeLevel, itemPosition));
    Refresh();
    return true;
}

bool Equipments::RemoveItem(const InventoryItem& item) {
    const auto removed = std::erase_if(Equips, [&item](const InventoryItem& worn) { return worn.InstanceId == item.InstanceId; });
    if (removed == 0) return false;
    Refresh();
    return true;
}

void Equipments::Refresh() {
    _totalItemLevel = 0;
    for (const auto& item : Equips) {
        _totalItemLevel += EquipmentUtil::GetCraftedEquipmentItemLevel(item.Equipment, item.AlloyOrNull(), item.UpgradeLevel);
    }
    if (!_isPlayerBoss || IItemsPlayerContext::Current == nullptr) return;
    // The set's owner is refreshed, which need not be the boss being played.
    if (BossInformation* boss = IItemsPlayerContext::Current->BossById(_bossId)) {
        boss->SetAllEquipmentAttributes();
        boss->SetAllTotalAttributes();
    }
}

const InventoryItem* Equipments::ItemByEquipmentSlot(EquipmentSlot slot, int finger) const {
    if (slot == EquipmentSlot::AnyFinger) {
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
    if (rings.size() < 4) return nullptr;
    const InventoryItem* weakest = rings.front();
    for (const auto* ring : rings) {
        if (ring->Equipment->BaseItemLevel < weakest->Equipment->BaseItemLevel) weakest = ring;
    }
    return weakest;
}

}  // namespace Corvane::Units::Items
