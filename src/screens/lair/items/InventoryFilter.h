#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Lair::Items {

// A filter button of the lair's inventory: its click shows the open inventory's cells of one slot
// kind (the panel's filter index; 0 shows every cell).
class InventoryFilter : public Platform::Component {
public:
    int FilterIndex = 0;

    // Filters the open inventory, animated; nothing while no inventory is open.
    void OnClick() const;
};

}  // namespace Corvane::Lair::Items
