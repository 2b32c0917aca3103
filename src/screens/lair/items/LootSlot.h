#pragma once

#include "screens/lair/items/ItemSlot.h"

namespace Corvane::Lair::Items {

class InventoryFullPopup;

// A cell of the inventory-full popup: its inventory cells carry their index, its pending cells -1.
// A pending item dropped on an empty open inventory cell joins the player's inventory there.
class LootSlot : public ItemSlot {
public:
    int Index = -1;

    bool DragValidate() override;
    void DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) override;
    std::unique_ptr<Platform::Component> Clone() const override;
};

}  // namespace Corvane::Lair::Items
