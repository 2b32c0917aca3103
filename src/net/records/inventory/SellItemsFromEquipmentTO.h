/*
 * Carries a sale of worn pieces: who sells, from which boss, which pieces, and for what total,
 * under keys 0 to 4.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Inventory {

// Sells pieces the current boss wears ("sell_items_from_equipment").
struct SellItemsFromEquipmentTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    Wire::List<std::shared_ptr<POCO::Item>> Items;
    // Not worked out here: changing Items leaves this number as it was.
    std::int32_t TotalValue = 0;
    float ServerClientTimeDiff = 0.0f;

    // Items has key 2 because BossId comes first; in SellItemsFromInventoryTO it has key 1.
    static constexpr auto WireKeys = Wire::Keys<SellItemsFromEquipmentTO>(
        Wire::Key<0>(&SellItemsFromEquipmentTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SellItemsFromEquipmentTO::BossId, "BossId"),
        Wire::Key<2>(&SellItemsFromEquipmentTO::Items, "Items"),
        Wire::Key<3>(&SellItemsFromEquipmentTO::TotalValue, "TotalValue"),
        Wire::Key<4>(&SellItemsFromEquipmentTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using SellItemsFromEquipmentTOFormatter = Wire::Formatter<SellItemsFromEquipmentTO>;

}  // namespace TO::Inventory
