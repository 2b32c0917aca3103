/*
 * Carries Id, the inviting player and the invited one as three texts, in that key order.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Invites a player.
struct CreateGuildInviteTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    Wire::Text InviteeId;

    // Keep PlayerId at 1 and InviteeId at 2: exchanged, they would reverse who invites whom.
    static constexpr auto WireKeys = Wire::Keys<CreateGuildInviteTO>(
        Wire::Key<0>(&CreateGuildInviteTO::Id, "Id"),
        Wire::Key<1>(&CreateGuildInviteTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&CreateGuildInviteTO::InviteeId, "InviteeId"));
};

using CreateGuildInviteTOFormatter = Wire::Formatter<CreateGuildInviteTO>;

}  // namespace TO::Guild::InviteAndRequest
