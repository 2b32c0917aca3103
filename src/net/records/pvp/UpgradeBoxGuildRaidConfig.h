#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// One prize box of a week's guild raid. Configuration only.
struct UpgradeBoxGuildRaidConfig {
    std::int32_t UpgradeBoxId = 0;
    std::int32_t GuildPrizeMinimunLevel = 0;

    static constexpr auto WireKeys = Wire::Keys<UpgradeBoxGuildRaidConfig>(
        Wire::Key<0>(&UpgradeBoxGuildRaidConfig::UpgradeBoxId, "UpgradeBoxId"),
        Wire::Key<1>(&UpgradeBoxGuildRaidConfig::GuildPrizeMinimunLevel, "GuildPrizeMinimunLevel"));
};

}  // namespace POCO::Multiplayer
