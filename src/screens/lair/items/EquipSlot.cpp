/*
 * Gives an equipment slot its empty look and decides where a dragged item lands. DragRelease has
 * three ways out: the inventory panel handles drops that hit neither an equipment slot nor the
 * drop spot, a ring moves to another ring slot, and the rest flies home. The slots are set when
 * the flight's callback runs, through weak handles and a copy of the item.
 */
#include "screens/lair/items/EquipSlot.h"

#include "core/collections/EnumCache.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/items/InventoryPanel.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Lair::Items {

using Units::Items::EquipmentSlot;

void EquipSlot::SetDefault() {
    Shows.IconAtlas = "General";
    Shows.Frame = "Empty";
    // The four ring slots share one picture; any other kind uses its enum name as the sprite name.
    Shows.Icon = Kind >= EquipmentSlot::Ring01 && Kind <= EquipmentSlot::Ring04
                     ? std::string("AnyFinger")
                     : Utils::EnumCache<EquipmentSlot>::String(Kind);
    if (Has.UpgradeBadge) Shows.Upgrade = "Empty";
    Shows.Element = "Empty";
    if (Has.RankBadge) {
        Shows.Rank = "Empty";
        // The badge of an item shown before must not stay over the empty slot.
        Shows.RankAlpha = 0.0f;
    }
}

std::unique_ptr<Platform::Component> EquipSlot::Clone() const {
    auto copy = std::make_unique<EquipSlot>(*this);
    // The copy constructor also took over the handle to a drag in progress, which belongs to the
    // original slot alone.
    copy->_cloneItemSlot.Reset();
    return copy;
}

void EquipSlot::DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) {
    Platform::GameObject* cloneObject = clone != nullptr ? clone->GetGameObject() : nullptr;
    std::optional<InventoryItem> dragged;
    // Taken by value, since the callbacks below run later and destroy the clone that holds the
    // item.
    if (auto* copy = _cloneItemSlot.Get(); copy != nullptr && copy->Item() != nullptr) dragged = *copy->Item();
    auto* target = surface != nullptr ? surface->GetComponent<EquipSlot>() : nullptr;
    const bool dropSpot = surface != nullptr && surface->Name() == "DropSpot";
    Platform::ObjectRef<EquipSlot> self(this), targetRef(target);
    Platform::ObjectRef<Platform::GameObject> cloneRef(cloneObject);
    // With no panel the code falls through: `ringMove` is false without a target, so the item
    // flies home.
    if (target == nullptr && !dropSpot) {
        ItemSlot* cell = surface != nullptr ? surface->GetComponent<ItemSlot>() : nullptr;
        if (auto* panel = InventoryPanel::Instance()) {
            panel->InteractWithItemSlot(this, dragged ? &*dragged : nullptr, cloneObject, cell);
            return;
        }
    }
    const bool ringMove = target != nullptr && target->Kind >= EquipmentSlot::Ring01 &&
                          target->Kind <= EquipmentSlot::Ring04 && dragged && dragged->Equipment != nullptr &&
                          dragged->Equipment->Slot == EquipmentSlot::AnyFinger;
    if (ringMove) {
        // The target's ring goes to this slot while the target still holds it; the callback below
        // overwrites it. A ring dropped on its own slot swaps nothing and just settles back.
        if (target != this && target->Item() != nullptr) CloneTo(target, this, *target->Item());
        FlyTo(cloneObject, target, [targetRef, cloneRef, dragged] {
            if (auto* t = targetRef.Get()) t->Set(t->SlotPosition(), &*dragged, false, -1);
            if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
        });
        return;
    }
    FlyTo(cloneObject, this, [self, cloneRef, dragged] {
        if (auto* s = self.Get()) {
            // The invalid mark comes back only where the slot has such an icon.
            if (s->IsInvalid()) s->Shows.InvalidShown = s->Has.InvalidIcon;
            s->Set(s->SlotPosition(), dragged ? &*dragged : nullptr, false, -1);
        }
        if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
    });
}

}  // namespace Corvane::Lair::Items
