#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// One minion in one cell, by the cell's position in Formation.Cells.
struct MinionAtCell {
    std::int32_t MinionId = 0;
    std::int32_t CellIndex = 0;

    static constexpr auto WireKeys = Wire::Keys<MinionAtCell>(
        Wire::Key<0>(&MinionAtCell::MinionId, "MinionId"),
        Wire::Key<1>(&MinionAtCell::CellIndex, "CellIndex"));
};

using MinionAtCellFormatter = Wire::Formatter<MinionAtCell>;

}  // namespace POCO::Multiplayer
