/*
 * Carries the withdrawal of an invitation as three text members.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Withdraws an invitation; InviteeId is sent empty.
struct RemoveGuildInviteTO {
    Wire::Text PlayerId;
    Wire::Text GuildId;
    Wire::Text InviteeId;

    // PlayerId comes before GuildId here, the reverse of RetrieveGuildInviteTO. InviteeId keeps
    // its key 2 even though it is sent empty.
    static constexpr auto WireKeys = Wire::Keys<RemoveGuildInviteTO>(
        Wire::Key<0>(&RemoveGuildInviteTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RemoveGuildInviteTO::GuildId, "GuildId"),
        Wire::Key<2>(&RemoveGuildInviteTO::InviteeId, "InviteeId"));
};

using RemoveGuildInviteTOFormatter = Wire::Formatter<RemoveGuildInviteTO>;

}  // namespace TO::Guild::InviteAndRequest
