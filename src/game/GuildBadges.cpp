/*
 * Forwards badge calls to the NotificationManager, which is looked up each time and not kept.
 */
#include "game/GuildBadges.h"

#include <memory>

#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

using Notifications::NotificationManager;

void GuildBadges::AddGuildBadge(const std::string& id) {
    if (NotificationManager* manager = NotificationManager::Instance()) {
        // Each call makes a new GuildNotification; RemoveGuildBadge names the badge to take down
        // by the same id string.
        manager->AddGuildNotification(std::make_shared<Notifications::GuildNotification>(id), 0.0f);
    }
}

void GuildBadges::RemoveGuildBadge(const std::string& id) {
    if (NotificationManager* manager = NotificationManager::Instance()) manager->RemoveGuildNotification(id);
}

void GuildBadges::RemoveAllGuildBadges() {
    if (NotificationManager* manager = NotificationManager::Instance()) manager->RemoveAllGuildNotifications();
}

}  // namespace Corvane::Game
