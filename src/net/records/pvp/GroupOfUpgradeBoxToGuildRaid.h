#pragma once

#include <vector>

#include "net/records/base/Record.h"
#include "net/records/pvp/UpgradeBoxGuildRaidConfig.h"

namespace POCO::Multiplayer {

// The prize boxes of one week's guild raid, in place order, held by value. Configuration only.
struct GroupOfUpgradeBoxToGuildRaid {
    std::vector<POCO::Multiplayer::UpgradeBoxGuildRaidConfig> UpgradeBoxesToGuildRaid;

    static constexpr auto WireKeys = Wire::Keys<GroupOfUpgradeBoxToGuildRaid>(
        Wire::Key<0>(&GroupOfUpgradeBoxToGuildRaid::UpgradeBoxesToGuildRaid, "UpgradeBoxesToGuildRaid"));
};

}  // namespace POCO::Multiplayer
