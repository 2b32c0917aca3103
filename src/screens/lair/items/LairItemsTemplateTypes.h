#pragma once

namespace Corvane::Lair::Items {

// The scene template types of the inventory screens' popups, so the game opens them from bundles:
// "RequestSelectedSetPopup" (with its "SchematicSlot" items, "RunePreviewFilter" buttons and the
// "BossPreviewModel" placeholder) and "EquipAfterCraftPopup" with its three choice buttons.
class LairItemsTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Lair::Items
