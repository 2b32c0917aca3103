#pragma once

#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// Something in the guild: a fragment request to answer, for one.
class GuildNotification : public Notification {
public:
    GuildNotification() : Notification(Menu::Social | Menu::Guild) {}
    GuildNotification(std::optional<std::string> id, const std::optional<std::string>& message)
        : Notification(Menu::Social | Menu::Guild, message), Id(std::move(id)) {}
    explicit GuildNotification(std::optional<std::string> id) : Notification(Menu::Social | Menu::Guild), Id(std::move(id)) {}
    std::optional<std::string> Id;  // what the badge is about
};

}  // namespace Corvane::Notifications
