#pragma once

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionStat.h"

namespace POCO::Multiplayer {

// A bonus on one stat, active when the minion's team has the given role (ANY: always).
struct Buff {
    POCO::Multiplayer::MinionStat AttributeId{};
    POCO::Multiplayer::MinionArchetype MinionArchetype{};

    static constexpr auto WireKeys = Wire::Keys<Buff>(
        Wire::Key<0>(&Buff::AttributeId, "AttributeId"),
        Wire::Key<1>(&Buff::MinionArchetype, "MinionArchetype"));
};

using BuffFormatter = Wire::Formatter<Buff>;

}  // namespace POCO::Multiplayer
