#pragma once

#include "items/EquipmentSlot.h"
#include "items/equipment/IItemSlot.h"

namespace Corvane::Units::Items {

// An item cell of the boss's equipment: it holds the pieces of one slot kind.
class IEquipSlot : public IItemSlot {
public:
    virtual EquipmentSlot Slot() const = 0;
};

}  // namespace Corvane::Units::Items
