/*
 * Ties a daily quest's index to the combined Quests and DailyQuests menus, with or without a
 * message for the base class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A daily quest ready to collect.
class DailyQuestNotification : public Notification {
public:
    DailyQuestNotification() : Notification(Menu::Quests | Menu::DailyQuests) {}
    DailyQuestNotification(std::int32_t questIndex, const std::optional<std::string>& message)
        : Notification(Menu::Quests | Menu::DailyQuests, message), QuestIndex(questIndex) {}
    // Explicit, so a bare integer does not silently turn into a notification.
    explicit DailyQuestNotification(std::int32_t questIndex) : Notification(Menu::Quests | Menu::DailyQuests), QuestIndex(questIndex) {}
    std::int32_t QuestIndex = 0;
};

}  // namespace Corvane::Notifications
