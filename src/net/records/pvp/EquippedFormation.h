/*
 * Binds a slot to a formation by id and lists the minions placed in it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionAtCell.h"

namespace POCO::Multiplayer {

// One filled formation slot.
struct EquippedFormation {
    std::int32_t SlotId = 0;
    std::int32_t FormationId = 0;
    // Each entry's CellIndex counts positions in the Cells of the formation named by FormationId,
    // so reordering those cells would move the minions. The list itself may be absent.
    Wire::List<std::shared_ptr<POCO::Multiplayer::MinionAtCell>> MinionAtCells;

    static constexpr auto WireKeys = Wire::Keys<EquippedFormation>(
        Wire::Key<0>(&EquippedFormation::SlotId, "SlotId"),
        Wire::Key<1>(&EquippedFormation::FormationId, "FormationId"),
        Wire::Key<2>(&EquippedFormation::MinionAtCells, "MinionAtCells"));
};

using EquippedFormationFormatter = Wire::Formatter<EquippedFormation>;

}  // namespace POCO::Multiplayer
