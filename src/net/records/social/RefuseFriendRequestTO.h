/*
 * Defines the request that turns down a friend request, naming both sides by id: the player who
 * refuses and the one refused.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Friends {

// Refuses a friend request.
struct RefuseFriendRequestTO {
    Wire::Text PlayerId;
    Wire::Text FriendId;

    static constexpr auto WireKeys = Wire::Keys<RefuseFriendRequestTO>(
        Wire::Key<0>(&RefuseFriendRequestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RefuseFriendRequestTO::FriendId, "FriendId"));
};

using RefuseFriendRequestTOFormatter = Wire::Formatter<RefuseFriendRequestTO>;

}  // namespace TO::Friends
