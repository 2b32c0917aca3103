/*
 * Runs the drag of a cell in the inventory-full popup, from the check before it to the landing
 * that fills a cell. The drag start empties the source and leaves the item on the clone, so
 * DragRelease reads it back from there and flies it either home or into the target. The landing
 * callbacks hold weak references, since a cell or the clone may be gone by then.
 */
#include "screens/lair/items/LootSlot.h"

#include "platform/engine/GameObject.h"
#include "screens/lair/items/InventoryFullPopup.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Lair::Items {

bool LootSlot::DragValidate() {
    auto* popup = InventoryFullPopup::Instance();
    return !Locked() && Item() != nullptr && (popup == nullptr || !popup->SellingItem());
}

std::unique_ptr<Platform::Component> LootSlot::Clone() const {
    auto copy = std::make_unique<LootSlot>(*this);
    // The copied handle would still point at the drag clone of the original cell.
    copy->_cloneItemSlot.Reset();
    return copy;
}

void LootSlot::DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) {
    Platform::GameObject* cloneObject = clone != nullptr ? clone->GetGameObject() : nullptr;
    std::optional<InventoryItem> dragged;
    if (auto* copy = _cloneItemSlot.Get(); copy != nullptr && copy->Item() != nullptr) dragged = *copy->Item();
    auto* target = surface != nullptr ? surface->GetComponent<LootSlot>() : nullptr;
    Platform::ObjectRef<LootSlot> self(this), targetRef(target);
    Platform::ObjectRef<Platform::GameObject> cloneRef(cloneObject);
    // The item flies home unless the target is an unlocked, empty inventory cell; pending cells
    // have Index -1 and take no drops.
    if (target == nullptr || target->Locked() || target->Item() != nullptr || target->Index < 0) {
        FlyTo(cloneObject, this, [self, cloneRef, dragged] {
            if (auto* s = self.Get()) s->Set(s->SlotPosition(), dragged ? &*dragged : nullptr, false, -1);
            if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
        });
        return;
    }
    FlyTo(cloneObject, target, [self, targetRef, cloneRef, dragged] {
        auto* t = targetRef.Get();
        auto* popup = InventoryFullPopup::Instance();
        if (t != nullptr && dragged) {
            t->Set(t->SlotPosition(), &*dragged, false, -1);
            // The position is the target's, so the item joins the inventory where it was dropped.
            if (popup != nullptr) popup->AddToInventory(*dragged, t->SlotPosition());
        }
        if (auto* s = self.Get()) {
            if (auto* drag = s->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>()) drag->Interactable = false;
        }
        if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
    });
}

}  // namespace Corvane::Lair::Items
