#pragma once

#include <cstdint>
#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A recipe whose fragments became complete.
class FragmentsCollectedNotification : public Notification {
public:
    FragmentsCollectedNotification() : Notification(Menu::Recipes | Menu::Craft) {}
    FragmentsCollectedNotification(std::int32_t setId, const std::optional<std::string>& message)
        : Notification(Menu::Recipes | Menu::Craft, message), SetId(setId) {}
    explicit FragmentsCollectedNotification(std::int32_t setId) : Notification(Menu::Recipes | Menu::Craft), SetId(setId) {}
    std::int32_t SetId = 0;  // the equipment item whose recipe fragments are complete
};

}  // namespace Corvane::Notifications
