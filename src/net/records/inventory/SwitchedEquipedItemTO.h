/*
 * Names a boss, the piece to put on and the piece it replaces, under keys 0 to 3. No field tells
 * which of the two commands is meant.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/inventory/Item.h"

namespace TO::Equipment {

// Puts a piece into an occupied slot ("switch_equiped_item", "switch_equipped_item_skin").
struct SwitchedEquipedItemTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // The new piece comes before the old one; both have the same type, so mixing them up still
    // compiles.
    std::shared_ptr<POCO::Item> NewItem;
    std::shared_ptr<POCO::Item> OldItem;

    static constexpr auto WireKeys = Wire::Keys<SwitchedEquipedItemTO>(
        Wire::Key<0>(&SwitchedEquipedItemTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SwitchedEquipedItemTO::BossId, "BossId"),
        Wire::Key<2>(&SwitchedEquipedItemTO::NewItem, "NewItem"),
        Wire::Key<3>(&SwitchedEquipedItemTO::OldItem, "OldItem"));
};

using SwitchedEquipedItemTOFormatter = Wire::Formatter<SwitchedEquipedItemTO>;

}  // namespace TO::Equipment
