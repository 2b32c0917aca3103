/*
 * Describes an owned formation: its rarity and league, its stat bonuses and its cells.
 * EquippedFormation refers to it by Id, and FormationBuffUtil::ExtraAmount turns each of its buffs
 * into an amount.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Rarity.h"
#include "platform/time/DateTime.h"

namespace POCO::Multiplayer {

// A formation the player owns.
struct Formation {
    std::int32_t Id = 0;
    std::int32_t League = 0;
    POCO::Multiplayer::Rarity Rarity{};
    Wire::List<std::shared_ptr<POCO::Multiplayer::FormationBuff>> Buffs;
    // Order matters: MinionAtCell points to a cell by its position in this list, not by
    // FormationCell::Cell. An index of 0 means the first entry, whatever grid number that entry
    // has.
    Wire::List<std::shared_ptr<POCO::Multiplayer::FormationCell>> Cells;
    std::int32_t Crowns = 0;
    Platform::DateTime CreationDate;

    static constexpr auto WireKeys = Wire::Keys<Formation>(
        Wire::Key<0>(&Formation::Id, "Id"),
        Wire::Key<1>(&Formation::League, "League"),
        Wire::Key<2>(&Formation::Rarity, "Rarity"),
        Wire::Key<3>(&Formation::Buffs, "Buffs"),
        Wire::Key<4>(&Formation::Cells, "Cells"),
        Wire::Key<5>(&Formation::Crowns, "Crowns"),
        Wire::Key<6>(&Formation::CreationDate, "CreationDate"));
};

using FormationFormatter = Wire::Formatter<Formation>;

}  // namespace POCO::Multiplayer
