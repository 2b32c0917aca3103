#pragma once

#include "net/records/base/Record.h"

namespace TO::Friends {

// Drops friends, discards received requests and withdraws sent ones, in one list.
struct RemoveFriendTO {
    Wire::Text PlayerId;
    Wire::List<Wire::Text> FriendsIds;

    static constexpr auto WireKeys = Wire::Keys<RemoveFriendTO>(
        Wire::Key<0>(&RemoveFriendTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RemoveFriendTO::FriendsIds, "FriendsIds"));
};

using RemoveFriendTOFormatter = Wire::Formatter<RemoveFriendTO>;

}  // namespace TO::Friends
