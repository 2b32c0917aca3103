/*
 * Refuses with the same two keys that AcceptGuildInviteTO accepts with, so a change to one layout
 * does not carry over to the other.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Declines an invitation.
struct DenyGuildInviteTO {
    Wire::Text Id;
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<DenyGuildInviteTO>(
        Wire::Key<0>(&DenyGuildInviteTO::Id, "Id"),
        Wire::Key<1>(&DenyGuildInviteTO::PlayerId, "PlayerId"));
};

using DenyGuildInviteTOFormatter = Wire::Formatter<DenyGuildInviteTO>;

}  // namespace TO::Guild::InviteAndRequest
