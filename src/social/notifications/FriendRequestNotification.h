/*
 * Puts a friend request under the Friends menu together with the requesting player's id, which may
 * be absent.
 */
#pragma once

#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A friend request received.
class FriendRequestNotification : public Notification {
public:
    FriendRequestNotification() : Notification(Menu::Friends) {}
    // The id is taken by value and moved into the field, which spares a second copy.
    FriendRequestNotification(std::optional<std::string> friendId, const std::optional<std::string>& message)
        : Notification(Menu::Friends, message), FriendId(std::move(friendId)) {}
    explicit FriendRequestNotification(std::optional<std::string> friendId) : Notification(Menu::Friends), FriendId(std::move(friendId)) {}
    std::optional<std::string> FriendId;  // the requesting player
};

}  // namespace Corvane::Notifications
