/*
 * Forwards badge changes to the notification manager and hands slot or set numbers to the badge
 * components on icons. The manager is looked up on every call and never kept, so one that appears
 * or goes away between calls needs no handling here.
 */
#include "game/ItemBadges.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "social/notifications/NotificationIconFragment.h"
#include "social/notifications/NotificationIconInventory.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

using Notifications::NotificationManager;

void ItemBadges::AddInventoryBadge(int slotPosition, float delay) {
    if (NotificationManager* manager = NotificationManager::Instance()) {
        // The notification carries just the slot position, the same number by which
        // RemoveInventoryBadge later takes it away.
        manager->AddInventoryNotification(std::make_shared<Notifications::InventoryNotification>(slotPosition), delay);
    }
}

void ItemBadges::RemoveInventoryBadge(int slotPosition, float wait) {
    if (NotificationManager* manager = NotificationManager::Instance()) manager->RemoveInventoryNotification(slotPosition, wait);
}

void ItemBadges::AddFragmentBadge(int setId) {
    if (NotificationManager* manager = NotificationManager::Instance()) {
        manager->AddFragmentNotification(std::make_shared<Notifications::FragmentsCollectedNotification>(setId));
    }
}

void ItemBadges::ShowInventoryBadge(Platform::GameObject* icon, int slotPosition) {
    if (icon == nullptr) return;
    // An icon without the badge component is left as it is.
    if (auto* badge = icon->GetComponent<Notifications::NotificationIconInventory>()) badge->Set(slotPosition);
}

void ItemBadges::ShowFragmentBadge(Platform::GameObject* icon, int setId) {
    if (icon == nullptr) return;
    if (auto* badge = icon->GetComponent<Notifications::NotificationIconFragment>()) badge->Set(setId);
}

}  // namespace Corvane::Game
