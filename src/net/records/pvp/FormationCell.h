#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionArchetype.h"

namespace POCO::Multiplayer {

// One cell of a formation: its grid number and the role it accepts.
struct FormationCell {
    std::int32_t Cell = 0;
    POCO::Multiplayer::MinionArchetype Archetype{};

    static constexpr auto WireKeys = Wire::Keys<FormationCell>(
        Wire::Key<0>(&FormationCell::Cell, "Cell"),
        Wire::Key<1>(&FormationCell::Archetype, "Archetype"));
};

using FormationCellFormatter = Wire::Formatter<FormationCell>;

}  // namespace POCO::Multiplayer
