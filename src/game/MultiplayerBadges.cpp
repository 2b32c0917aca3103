/*
 * Passes badge calls on to the notification manager, with the mode's menu first turned into the
 * notification menu by MenuOf. The manager is looked up anew on each call, so nothing is kept
 * here; while there is none, HasBadge answers false and the other calls do nothing.
 */
#include "game/MultiplayerBadges.h"

#include "social/notifications/Menu.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

using Notifications::NotificationManager;

namespace {
Notifications::Menu MenuOf(Multiplayer::IMultiplayerBadges::Menu menu) {
    switch (menu) {
        case Multiplayer::IMultiplayerBadges::Menu::Inventory: return Notifications::Menu::MultiplayerInventory;
        case Multiplayer::IMultiplayerBadges::Menu::Shop: return Notifications::Menu::MultiplayerShop;
        // Leaves the switch for the return below it, which also answers for a value outside the
        // enumeration.
        case Multiplayer::IMultiplayerBadges::Menu::LeagueReward: break;
    }
    return Notifications::Menu::MultiplayerLeagueReward;
}
}  // namespace

bool MultiplayerBadges::HasBadge(Menu menu) {
    NotificationManager* manager = NotificationManager::Instance();
    return manager != nullptr && manager->HasNotification(MenuOf(menu));
}

void MultiplayerBadges::AddBadge(Menu menu, float delay) {
    if (NotificationManager* manager = NotificationManager::Instance()) manager->AddNotificationByMenu(MenuOf(menu), delay);
}

void MultiplayerBadges::RemoveAllItemBadges() {
    if (NotificationManager* manager = NotificationManager::Instance()) manager->RemoveAllItemNotification();
}

void MultiplayerBadges::RemoveBadge(Menu menu) {
    if (NotificationManager* manager = NotificationManager::Instance()) manager->RemoveNotificationByMenu(MenuOf(menu));
}

}  // namespace Corvane::Game
