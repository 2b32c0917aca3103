#pragma once

#include <functional>

#include "screens/lair/items/EquipAfterCraftOptions.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Lair::Items {

// The offer after a craft: wear the new piece as gear, as a skin, or keep it in the inventory. The
// choice goes to SelectionCallback with the popup; a refused equip leaves the popup open, so the
// player may choose again.
class EquipAfterCraftPopup : public UI::GenericConfirmationPopup {
public:
    using EquipAfterCraftResult = std::function<void(EquipAfterCraftOptions option, EquipAfterCraftPopup* popup)>;

    EquipAfterCraftResult SelectionCallback;
    // The three choices' buttons of the template; each taps its choice.
    Platform::ObjectRef<UI::UIButtonEnhanced> GearButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> SkinButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> NoneButton;

    void SelectGear() { SelectOption(EquipAfterCraftOptions::GEAR); }
    void SelectSkin() { SelectOption(EquipAfterCraftOptions::SKIN); }
    void SelectNone() { SelectOption(EquipAfterCraftOptions::NONE); }
    void SelectOption(EquipAfterCraftOptions option);

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _buttonsBound = false;
};

}  // namespace Corvane::Lair::Items
