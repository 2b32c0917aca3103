#pragma once

#include <vector>

#include "items/equipment/InventoryItem.h"

namespace Corvane::App {

// What the inventory-full popup takes when it opens: the items a reward brought that do not fit.
// The lair's popup class implements it beside its popup base.
class IInventoryFullPopup {
public:
    virtual ~IInventoryFullPopup() = default;
    virtual void SetPendingItems(const std::vector<Units::Items::InventoryItem>& pendingItems) = 0;
    // The device's back key on this popup: sell everything still pending.
    virtual void SellAllPendingItems() = 0;
};

}  // namespace Corvane::App
