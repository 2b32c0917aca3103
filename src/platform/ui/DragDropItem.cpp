/*
 * Drags the item itself or, with CloneOnDrag, leaves it in place and hands the touch to a copy.
 * OnDragDropStart remembers the parent; OnDragDropRelease moves the item under the container found
 * from the surface, or back to that parent.
 */
#include "platform/ui/DragDropItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/DragDropContainer.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchDriver.h"

namespace Platform::UI {

Touch* DragDropItem::GetTouch() { return TouchDriver::CurrentTouch(); }

void DragDropItem::StartDragging() {
    Touch* touch = GetTouch();
    if (!Interactable || dragging_) return;
    if (!CloneOnDrag) {
        dragging_ = true;
        OnDragDropStart();
        if (touch != nullptr) touch->Dragged = GetGameObject();
        return;
    }
    pressed_ = false;
    GameObject* copy = Object::Instantiate(GetGameObject(), GetTransform()->Parent());
    copy->GetTransform().SetPosition(GetTransform()->Position());
    auto* item = copy->GetComponent<DragDropItem>();
    // The touch is pointed at the copy, so the rest of the drag concerns it and not the original.
    if (touch != nullptr) {
        touch->Pressed = copy;
        touch->Dragged = copy;
        touch->Current = copy;
    }
    if (item != nullptr) {
        // Set directly, because StartDragging on a copy that also has CloneOnDrag would make
        // another copy.
        item->pressed_ = true;
        item->dragging_ = true;
        item->OnDragDropStart();
    }
}

void DragDropItem::OnDragDropStart() {
    Transform* parent = GetTransform()->Parent();
    originalParent_ = parent;
}

void DragDropItem::DropInto(GameObject* surface) {
    Transform* target = nullptr;
    if (surface != nullptr) {
        if (auto* container = surface->GetComponentInParent<DragDropContainer>(true)) {
            target = container->ReparentTarget != nullptr ? container->ReparentTarget : container->GetTransform();
        }
    }
    // With no container and no remembered parent the target stays null, and z is left as it is.
    if (target == nullptr) target = originalParent_.Get();
    Transform* own = GetTransform();
    own->SetParent(target, true);
    if (target != nullptr) {
        Vector3 local = own->LocalPosition();
        local.z = 0.0f;
        own->SetLocalPosition(local);
    }
}

void DragDropItem::OnDragDropRelease(GameObject* surface) {
    dragging_ = false;
    pressed_ = false;
    // In this mode the dragged object is the copy, so it is destroyed and the surface plays no
    // part.
    if (CloneOnDrag) {
        Object::Destroy(GetGameObject());
        return;
    }
    DropInto(surface);
}

}  // namespace Platform::UI
