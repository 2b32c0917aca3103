/*
 * Pairs two text ids, Id at key 0 and PlayerId at key 1; DenyGuildInviteTO has the same layout and
 * differs only in type.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Accepts an invitation.
struct AcceptGuildInviteTO {
    Wire::Text Id;
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<AcceptGuildInviteTO>(
        Wire::Key<0>(&AcceptGuildInviteTO::Id, "Id"),
        Wire::Key<1>(&AcceptGuildInviteTO::PlayerId, "PlayerId"));
};

using AcceptGuildInviteTOFormatter = Wire::Formatter<AcceptGuildInviteTO>;

}  // namespace TO::Guild::InviteAndRequest
