#pragma once

#include <vector>

#include "items/EquipmentSlot.h"

namespace Corvane::Units::Items {

class IEquipSlot;

// The open inventory panel's equipment cells, which an item tooltip marks to show the piece it is
// compared with. The panel sets Current while it exists and clears it when it goes; the slots it
// returns are read within the call only.
class IInventoryPanelSlots {
public:
    virtual ~IInventoryPanelSlots() = default;
    virtual std::vector<IEquipSlot*> EquipmentSlots() = 0;
    // The worn cell a piece of that kind would replace (for a ring, the panel's choice of finger), or null.
    virtual IEquipSlot* ReplacedSlotFor(EquipmentSlot kind) = 0;

    static inline IInventoryPanelSlots* Current = nullptr;
};

}  // namespace Corvane::Units::Items
