/*
 * Combines a sale from the inventory with one from a boss's equipment in a single request, with
 * one total and one time difference for the two lists.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Sells from both at once ("sell_items_from_inventory_and_equipment").
struct SellItemsFromInventoryAndEquipmentTO {
    Wire::Text PlayerId;
    Wire::List<std::shared_ptr<POCO::Item>> ItemsFromInventory;
    // Belongs to ItemsFromEquipment; the inventory pieces need no boss.
    std::int32_t BossId = 0;
    Wire::List<std::shared_ptr<POCO::Item>> ItemsFromEquipment;
    // One number for both lists; nothing here adds it up or splits it between them.
    std::int32_t TotalValue = 0;
    float ServerClientTimeDiff = 0.0f;

    // Both lists have the same type, so exchanging keys 1 and 3 would still compile but would swap
    // worn and stored pieces.
    static constexpr auto WireKeys = Wire::Keys<SellItemsFromInventoryAndEquipmentTO>(
        Wire::Key<0>(&SellItemsFromInventoryAndEquipmentTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SellItemsFromInventoryAndEquipmentTO::ItemsFromInventory, "ItemsFromInventory"),
        Wire::Key<2>(&SellItemsFromInventoryAndEquipmentTO::BossId, "BossId"),
        Wire::Key<3>(&SellItemsFromInventoryAndEquipmentTO::ItemsFromEquipment, "ItemsFromEquipment"),
        Wire::Key<4>(&SellItemsFromInventoryAndEquipmentTO::TotalValue, "TotalValue"),
        Wire::Key<5>(&SellItemsFromInventoryAndEquipmentTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using SellItemsFromInventoryAndEquipmentTOFormatter = Wire::Formatter<SellItemsFromInventoryAndEquipmentTO>;

}  // namespace TO::Inventory
