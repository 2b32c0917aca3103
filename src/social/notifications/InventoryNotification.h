/*
 * Defines a badge that lights the Boss and Inventory menus together and carries the slot it
 * concerns, 0 when none is given.
 */
#pragma once

#include <cstdint>
#include <string>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// A new item in an inventory slot.
class InventoryNotification : public Notification {
public:
    // The bits add up to 34 (2 | 32), so Covers accepts either menu asked alone.
    InventoryNotification() : Notification(Menu::Boss | Menu::Inventory) {}
    InventoryNotification(std::int32_t slotPosition, const std::optional<std::string>& message)
        : Notification(Menu::Boss | Menu::Inventory, message), SlotPosition(slotPosition) {}
    explicit InventoryNotification(std::int32_t slotPosition) : Notification(Menu::Boss | Menu::Inventory), SlotPosition(slotPosition) {}
    std::int32_t SlotPosition = 0;
};

}  // namespace Corvane::Notifications
