/*
 * Carries the acceptance of a friend request. Both ids are text, so swapping the player and the
 * friend would still compile.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Friends {

// Accepts a friend request.
struct AcceptFriendRequestTO {
    Wire::Text PlayerId;
    Wire::Text FriendId;

    static constexpr auto WireKeys = Wire::Keys<AcceptFriendRequestTO>(
        Wire::Key<0>(&AcceptFriendRequestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&AcceptFriendRequestTO::FriendId, "FriendId"));
};

using AcceptFriendRequestTOFormatter = Wire::Formatter<AcceptFriendRequestTO>;

}  // namespace TO::Friends
