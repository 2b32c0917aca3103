/*
 * Describes a formation for TutorialChest, using the same FormationBuff and FormationCell types
 * that PvpRecordRows adds to the network tables, so a change to those reaches both uses.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// One formation of a tutorial chest; not read by the client. Configuration only.
struct TutorialFormation {
    std::int32_t League = 0;
    // Starts at 0, which is no named Rarity, since Common is 1.
    POCO::Multiplayer::Rarity Rarity{};
    Wire::List<std::shared_ptr<POCO::Multiplayer::FormationBuff>> Buffs;
    Wire::List<std::shared_ptr<POCO::Multiplayer::FormationCell>> Cells;

    static constexpr auto WireKeys = Wire::Keys<TutorialFormation>(
        Wire::Key<0>(&TutorialFormation::League, "League"),
        Wire::Key<1>(&TutorialFormation::Rarity, "Rarity"),
        Wire::Key<2>(&TutorialFormation::Buffs, "Buffs"),
        Wire::Key<3>(&TutorialFormation::Cells, "Cells"));
};

}  // namespace POCO::Multiplayer
