#pragma once

#include "social/notifications/KeyedNotificationIcon.h"

namespace Corvane::Notifications {

// The badge of a guild fragment request (a donation entry, or the fixed id "RequestFragment").
class NotificationIconGuildFragmentRequest final
    : public KeyedNotificationIcon<NotificationIcon, GuildNotification, std::optional<std::string>, &GuildNotification::Id, &NotificationManager::HasGuildNotification, true, false> {
};

}  // namespace Corvane::Notifications
