/*
 * Carries the query for join requests as a player id and a guild id.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Asks for a guild's join requests.
struct RetrievePlayerRequestTO {
    Wire::Text PlayerId;
    Wire::Text GuildId;

    // PlayerId takes key 0 here; the order of RetrieveGuildInviteTO would compile too, but give
    // each id the other's key.
    static constexpr auto WireKeys = Wire::Keys<RetrievePlayerRequestTO>(
        Wire::Key<0>(&RetrievePlayerRequestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RetrievePlayerRequestTO::GuildId, "GuildId"));
};

using RetrievePlayerRequestTOFormatter = Wire::Formatter<RetrievePlayerRequestTO>;

}  // namespace TO::Guild::InviteAndRequest
