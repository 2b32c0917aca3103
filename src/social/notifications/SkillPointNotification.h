/*
 * Combines the Boss and Skill bits into the badge's menu value in both constructors; the second
 * one also passes on a text.
 */
#pragma once

#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// Skill points waiting to be spent.
class SkillPointNotification : public Notification {
public:
    SkillPointNotification() : Notification(Menu::Boss | Menu::Skill) {}
    explicit SkillPointNotification(const std::optional<std::string>& message) : Notification(Menu::Boss | Menu::Skill, message) {}
};

}  // namespace Corvane::Notifications
