/*
 * Carries a player id, a boss id and the piece to put on.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Equipment {

// Puts a piece on a boss ("equip_item", "equip_item_skin").
struct EquipItemTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Holds the whole piece rather than just its id, through a shared pointer that is null until
    // assigned.
    std::shared_ptr<POCO::Item> Item;

    static constexpr auto WireKeys = Wire::Keys<EquipItemTO>(
        Wire::Key<0>(&EquipItemTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&EquipItemTO::BossId, "BossId"),
        Wire::Key<2>(&EquipItemTO::Item, "Item"));
};

using EquipItemTOFormatter = Wire::Formatter<EquipItemTO>;

}  // namespace TO::Equipment
