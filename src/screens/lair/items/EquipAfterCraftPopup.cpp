#include "screens/lair/items/EquipAfterCraftPopup.h"

namespace Corvane::Lair::Items {

void EquipAfterCraftPopup::SelectOption(EquipAfterCraftOptions option) {
    if (IsAnimating() || !SelectionCallback) return;
    // A copy: the handler usually closes the popup, which drops the stored one.
    EquipAfterCraftResult callback = SelectionCallback;
    callback(option, this);
}

void EquipAfterCraftPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    // A choice pressed while the popup fades out must not equip a second time.
    SelectionCallback = nullptr;
}

void EquipAfterCraftPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    SelectionCallback = nullptr;
}

}  // namespace Corvane::Lair::Items
