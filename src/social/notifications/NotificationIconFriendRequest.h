#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The request badge of a friend list entry; ordinary and pending entries pass no id.
class NotificationIconFriendRequest final
    : public KeyedNotificationIcon<NotificationIcon, FriendRequestNotification, std::optional<std::string>, &FriendRequestNotification::FriendId, &NotificationManager::HasFriendRequestNotification, true, false> {
};

}  // namespace Corvane::Notifications
