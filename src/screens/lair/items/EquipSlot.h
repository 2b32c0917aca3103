#pragma once

#include "items/EquipmentSlot.h"
#include "items/equipment/IEquipSlot.h"
#include "screens/lair/items/ItemSlot.h"

namespace Corvane::Lair::Items {

// An equipment slot of the boss, standing for one slot kind. Rings move between ring slots on the
// client only; anything else dropped on another equipment slot returns, and a drop elsewhere is the
// inventory panel's to decide.
class EquipSlot : public ItemSlot, public Units::Items::IEquipSlot {
public:
    Units::Items::EquipmentSlot Kind = Units::Items::EquipmentSlot::None;

    // IEquipSlot (through IItemSlot, which ItemSlot implements)
    Units::Items::EquipmentSlot Slot() const override { return Kind; }
    const InventoryItem* Item() const override { return ItemSlot::Item(); }
    int SlotPosition() const override { return ItemSlot::SlotPosition(); }
    bool IsInvalid() const override { return ItemSlot::IsInvalid(); }
    void ActivateTooltip(const std::string& title, const std::string& description) override {
        ItemSlot::ActivateTooltip(title, description);
    }
    void MarkAsSelectedItem() override { ItemSlot::MarkAsSelectedItem(); }

    void SetDefault() override;
    void DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) override;
    std::unique_ptr<Platform::Component> Clone() const override;

    static bool IsRingKind(Units::Items::EquipmentSlot slot) {
        return slot >= Units::Items::EquipmentSlot::Ring01 && slot <= Units::Items::EquipmentSlot::AnyFinger;
    }
};

}  // namespace Corvane::Lair::Items
