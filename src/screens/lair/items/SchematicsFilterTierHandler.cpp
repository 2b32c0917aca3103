/*
 * Shows the tier choice by switching markers, then follows the base bar's order: move the marker,
 * close after a touch, raise OnSelect.
 */
#include "screens/lair/items/SchematicsFilterTierHandler.h"

namespace Corvane::Lair::Items {

void SchematicsFilterTierHandler::SelectItem(int itemIndex, bool shouldOpen) {
    for (std::size_t i = 0; i < Markers.size(); ++i) {
        if (auto* marker = Markers[i].Get()) marker->SetActive(static_cast<int>(i) == itemIndex);
    }
    MoveMarker(itemIndex, shouldOpen);
    if (shouldOpen) CloseFilter(false);
    OnSelect.Call(itemIndex);
}

}  // namespace Corvane::Lair::Items
