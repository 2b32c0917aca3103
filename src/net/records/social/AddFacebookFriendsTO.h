#pragma once

#include "net/records/base/Record.h"

namespace TO::Friends {

// Adds the player's friends at the social network.
struct AddFacebookFriendsTO {
    Wire::Text PlayerId;
    Wire::List<Wire::Text> FacebookIds;

    static constexpr auto WireKeys = Wire::Keys<AddFacebookFriendsTO>(
        Wire::Key<0>(&AddFacebookFriendsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&AddFacebookFriendsTO::FacebookIds, "FacebookIds"));
};

using AddFacebookFriendsTOFormatter = Wire::Formatter<AddFacebookFriendsTO>;

}  // namespace TO::Friends
