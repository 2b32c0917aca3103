/*
 * Sends only Id and PlayerId, the same two keys as AcceptGuildInviteTO and DenyGuildInviteTO, so
 * the record type alone carries the action.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Asks to join a guild.
struct CreatePlayerRequestTO {
    Wire::Text Id;
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<CreatePlayerRequestTO>(
        Wire::Key<0>(&CreatePlayerRequestTO::Id, "Id"),
        Wire::Key<1>(&CreatePlayerRequestTO::PlayerId, "PlayerId"));
};

using CreatePlayerRequestTOFormatter = Wire::Formatter<CreatePlayerRequestTO>;

}  // namespace TO::Guild::InviteAndRequest
