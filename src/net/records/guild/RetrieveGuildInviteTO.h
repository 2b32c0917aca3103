/*
 * Carries the query for invitations as a guild id and a player id.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Asks for a guild's invitations.
struct RetrieveGuildInviteTO {
    Wire::Text GuildId;
    Wire::Text PlayerId;

    // GuildId has key 0 and PlayerId key 1; RetrievePlayerRequestTO has them the other way round.
    static constexpr auto WireKeys = Wire::Keys<RetrieveGuildInviteTO>(
        Wire::Key<0>(&RetrieveGuildInviteTO::GuildId, "GuildId"),
        Wire::Key<1>(&RetrieveGuildInviteTO::PlayerId, "PlayerId"));
};

using RetrieveGuildInviteTOFormatter = Wire::Formatter<RetrieveGuildInviteTO>;

}  // namespace TO::Guild::InviteAndRequest
