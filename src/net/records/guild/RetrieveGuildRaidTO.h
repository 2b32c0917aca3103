/*
 * Carries the raid query as a pair of text ids.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Raid {

// Asks for the guild's raid.
struct RetrieveGuildRaidTO {
    Wire::Text GuildId;
    Wire::Text PlayerId;

    // The ids stand in the same order as in StartPlayGuildRaidTO, GuildId at key 0 and PlayerId at
    // key 1.
    static constexpr auto WireKeys = Wire::Keys<RetrieveGuildRaidTO>(
        Wire::Key<0>(&RetrieveGuildRaidTO::GuildId, "GuildId"),
        Wire::Key<1>(&RetrieveGuildRaidTO::PlayerId, "PlayerId"));
};

using RetrieveGuildRaidTOFormatter = Wire::Formatter<RetrieveGuildRaidTO>;

}  // namespace TO::Guild::Raid
