#include "screens/lair/items/EquipAfterCraftPopup.h"

#include "platform/engine/CloneMap.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::Lair::Items {

void EquipAfterCraftPopup::SelectOption(EquipAfterCraftOptions option) {
    if (IsAnimating() || !SelectionCallback) return;
    // A copy: the handler usually closes the popup, which drops the stored one.
    EquipAfterCraftResult callback = SelectionCallback;
    callback(option, this);
}

void EquipAfterCraftPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    if (_buttonsBound) return;
    _buttonsBound = true;
    GUI::ButtonBinding::Bind(GearButton, this, [](EquipAfterCraftPopup& p) { p.SelectGear(); });
    GUI::ButtonBinding::Bind(SkinButton, this, [](EquipAfterCraftPopup& p) { p.SelectSkin(); });
    GUI::ButtonBinding::Bind(NoneButton, this, [](EquipAfterCraftPopup& p) { p.SelectNone(); });
}

void EquipAfterCraftPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    // A choice pressed while the popup fades out must not equip a second time.
    SelectionCallback = nullptr;
}

void EquipAfterCraftPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    GearButton = map.Map(GearButton);
    SkinButton = map.Map(SkinButton);
    NoneButton = map.Map(NoneButton);
    _buttonsBound = false;
    SelectionCallback = nullptr;
}

}  // namespace Corvane::Lair::Items
