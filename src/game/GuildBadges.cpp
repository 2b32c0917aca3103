#include "game/GuildBadges.h"

#include <memory>

#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

using Notifications::NotificationManager;

void GuildBadges::AddGuildBadge(const std::string& id) {
    NotificationManager::Instance()->AddGuildNotification(std::make_shared<Notifications::GuildNotification>(id), 0.0f);
}

void GuildBadges::RemoveGuildBadge(const std::string& id) { NotificationManager::Instance()->RemoveGuildNotification(id); }

}  // namespace Corvane::Game
