/*
 * Defines the friend invitation, which gives the other player by name, whereas
 * RefuseFriendRequestTO gives that player by id.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Friends {

// Invites a player by name.
struct SendFriendRequestTO {
    Wire::Text PlayerId;
    Wire::Text FriendName;

    static constexpr auto WireKeys = Wire::Keys<SendFriendRequestTO>(
        Wire::Key<0>(&SendFriendRequestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SendFriendRequestTO::FriendName, "FriendName"));
};

using SendFriendRequestTOFormatter = Wire::Formatter<SendFriendRequestTO>;

}  // namespace TO::Friends
