/*
 * Answers with three player lists in one record: friends, requests sent and requests received.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"

namespace POCO::Player {

// The player's friends and the friend requests not answered yet.
struct RetrieveFriendsAndRequests : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<PlayerModel>> Friends;
    Wire::List<std::shared_ptr<PlayerModel>> FriendRequestsSent;
    Wire::List<std::shared_ptr<PlayerModel>> FriendRequestsReceived;

    // The lists share one element type, so only the key tells a friend from a pending request;
    // swapping two of these entries would still compile and would mix them up.
    static constexpr auto WireKeys = Wire::Keys<RetrieveFriendsAndRequests>(
        Wire::Key<0>(&RetrieveFriendsAndRequests::Friends, "Friends"),
        Wire::Key<1>(&RetrieveFriendsAndRequests::FriendRequestsSent, "FriendRequestsSent"),
        Wire::Key<2>(&RetrieveFriendsAndRequests::FriendRequestsReceived, "FriendRequestsReceived"));
};

using RetrieveFriendsAndRequestsFormatter = Wire::Formatter<RetrieveFriendsAndRequests>;

}  // namespace POCO::Player
