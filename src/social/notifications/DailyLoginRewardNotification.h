/*
 * Ties a login reward's day to the Quests and DailyRewards menus, combined into the one value the
 * base class receives.
 */
#pragma once

#include <cstdint>
#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A login reward ready to collect.
class DailyLoginRewardNotification : public Notification {
public:
    // Leaves DayIndex at 0, which is no real day because days count from 1.
    DailyLoginRewardNotification() : Notification(Menu::Quests | Menu::DailyRewards) {}
    DailyLoginRewardNotification(std::int32_t dayIndex, const std::optional<std::string>& message)
        : Notification(Menu::Quests | Menu::DailyRewards, message), DayIndex(dayIndex) {}
    explicit DailyLoginRewardNotification(std::int32_t dayIndex) : Notification(Menu::Quests | Menu::DailyRewards), DayIndex(dayIndex) {}
    std::int32_t DayIndex = 0;  // counted from 1
};

}  // namespace Corvane::Notifications
