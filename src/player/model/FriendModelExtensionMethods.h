#pragma once

#include <memory>

#include "net/records/player/PlayerModel.h"
#include "net/records/social/FriendModel.h"
#include "player/model/Friend.h"

namespace Corvane::Players {

// The server's player and friend records as the client's friends. Each call builds a new friend;
// a record without a boss list is given an empty one.
class FriendModelExtensionMethods {
public:
    // None for a missing record.
    static std::shared_ptr<Friend> GetFriend(const std::shared_ptr<POCO::PlayerModel>& friendModel);
    static std::shared_ptr<Friend> GetFriend(POCO::FriendModel& friendModel);
};

}  // namespace Corvane::Players
