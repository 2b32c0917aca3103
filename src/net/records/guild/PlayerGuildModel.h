#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The player's membership: which guild the player belongs to. Null for a player without a guild.
struct PlayerGuildModel : Misc::ReturnPackage {
    Wire::Text GuildId;
    Wire::Text GuildName;
    std::int32_t GuildRanking = 0;

    static constexpr auto WireKeys = Wire::Keys<PlayerGuildModel>(
        Wire::Key<0>(&PlayerGuildModel::GuildId, "GuildId"),
        Wire::Key<1>(&PlayerGuildModel::GuildName, "GuildName"),
        Wire::Key<2>(&PlayerGuildModel::GuildRanking, "GuildRanking"));
};

using PlayerGuildModelFormatter = Wire::Formatter<PlayerGuildModel>;

}  // namespace POCO::Guild
