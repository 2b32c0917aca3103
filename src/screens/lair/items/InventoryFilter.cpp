/*
 * A click hands the button's index to the inventory panel's instance, if there is one.
 */
#include "screens/lair/items/InventoryFilter.h"

#include "screens/lair/items/InventoryPanel.h"

namespace Corvane::Lair::Items {

void InventoryFilter::OnClick() const {
    if (InventoryPanel* panel = InventoryPanel::Instance()) panel->FilterItemList(FilterIndex, false);
}

}  // namespace Corvane::Lair::Items
