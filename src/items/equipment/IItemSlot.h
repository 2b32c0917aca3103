#pragma once

#include <string>

namespace Corvane::Units::Items {

class InventoryItem;

// The item cell of the inventory screens, as the item tooltips use it. The screens implement it.
class IItemSlot {
public:
    // Positions from this one upward are the boss's worn slots; below it, inventory slots.
    static constexpr int FirstWornPosition = 1000;

    virtual ~IItemSlot() = default;
    // The item in the slot, or null.
    virtual const InventoryItem* Item() const = 0;
    virtual int SlotPosition() const = 0;
    virtual bool IsInvalid() const = 0;
    virtual void ActivateTooltip(const std::string& title, const std::string& description) = 0;
    // Highlights the slot.
    virtual void MarkAsSelectedItem() = 0;
};

}  // namespace Corvane::Units::Items
