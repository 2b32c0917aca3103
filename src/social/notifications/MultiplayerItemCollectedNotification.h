/*
 * Defines a badge that lights only the MultiplayerInventory menu and names its item by id and
 * class type together, the pair an item icon compares before it reacts.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/records/pvp/ClassType.h"

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A new item of the player-against-player inventory.
class MultiplayerItemCollectedNotification : public Notification {
public:
    MultiplayerItemCollectedNotification() : Notification(Menu::MultiplayerInventory) {}
    MultiplayerItemCollectedNotification(std::int32_t id, POCO::Multiplayer::ClassType itemType, const std::optional<std::string>& message)
        : Notification(Menu::MultiplayerInventory, message), Id(id), ItemType(itemType) {}
    MultiplayerItemCollectedNotification(std::int32_t id, POCO::Multiplayer::ClassType itemType) : Notification(Menu::MultiplayerInventory), Id(id), ItemType(itemType) {}
    std::int32_t Id = 0;
    // A default-built badge reads id 0 and MINION, which an icon set to that same pair matches.
    POCO::Multiplayer::ClassType ItemType = POCO::Multiplayer::ClassType::MINION;
};

}  // namespace Corvane::Notifications
