#pragma once

#include <cstdint>
#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// An achievement ready to collect. It keeps no text: its warning is never shown.
class AchievementNotification : public Notification {
public:
    AchievementNotification() : Notification(Menu::Quests | Menu::Achievement) {}
    AchievementNotification(std::int32_t id, const std::string& /*message*/) : AchievementNotification() { Id = id; }
    std::int32_t Id = 0;
};

}  // namespace Corvane::Notifications
