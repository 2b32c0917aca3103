#pragma once

namespace Corvane::Units::Items {

// Registers the boss model's dressing parts as scene template types: "ModelEquipmentSwitcher", whose
// fields link the model's attachment points by their authored names ("HeadDummy", "MageStaffDummy",
// "ProjectileDummySpec1Override", ...), and "ModelPlaceholder" (no fields), the placeholder of an
// attachment point. The composition root calls it with the game's other template types.
class ModelDressingTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Units::Items
