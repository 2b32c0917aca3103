/*
 * A hold on a pedestal opens the tooltip at popupIndex through the shared panel and its end closes
 * it; without a panel nothing happens.
 */
#include "screens/lair/ClassSelectionPopup.h"

#include "screens/lair/ClassSelectionPanel.h"

namespace Corvane::Lair {

void ClassSelectionPopup::OnLongPress(bool pressed, bool) {
    auto* panel = ClassSelectionPanel::Instance();
    if (panel == nullptr) return;
    if (pressed) {
        panel->OpenPopup(popupIndex);
    } else {
        panel->ClosePopup(popupIndex);
    }
}

}  // namespace Corvane::Lair
