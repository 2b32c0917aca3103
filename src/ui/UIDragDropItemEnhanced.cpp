/*
 * Runs a drag in one of two ways. Without CloneOnDrag the item itself moves and is registered as
 * both original and dragged item; with it, a copy takes over the touch and the item stays behind.
 * The release arrives on the item being dragged, which reports to the owner and then ends the drag
 * in UIDragDropUtils. Over and out reports come from the original, because a copy has no such
 * callbacks.
 */
#include "ui/UIDragDropItemEnhanced.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchArea.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::UI {

void UIDragDropItemEnhanced::GenerateCallbacks(DragStart dragStart, Release dragRelease, Validation validation) {
    _dragStart = std::move(dragStart);
    DragRelease = std::move(dragRelease);
    Validate = std::move(validation);
}

void UIDragDropItemEnhanced::GenerateOverOut(OverOut onDragOver, OverOut onDragOut) {
    _onDragOver = std::move(onDragOver);
    _onDragOut = std::move(onDragOut);
}

// Copies everything, then clears the callbacks and Original. StartDragging gives a drag copy back
// only Validate, DragRelease and a fresh Original.
std::unique_ptr<Platform::Component> UIDragDropItemEnhanced::Clone() const {
    auto copy = std::make_unique<UIDragDropItemEnhanced>(*this);
    copy->_dragStart = nullptr;
    copy->_onDragOver = nullptr;
    copy->_onDragOut = nullptr;
    copy->DragRelease = nullptr;
    copy->Validate = nullptr;
    copy->Original.Reset();
    return copy;
}

void UIDragDropItemEnhanced::StartDragging() {
    // An empty Validate allows the drag. It is asked before the IsDragging test, so it can also
    // run while a drag is under way.
    if (!Interactable || (Validate && !Validate()) || IsDragging()) return;
    UIDragDropUtils* utils = UIDragDropUtils::Instance();
    Platform::UI::Touch* touch = GetTouch();
    if (!CloneOnDrag) {
        if (utils != nullptr) utils->StartDrag(this, this);
        SetDragging(true);
        OnDragDropStart();
        if (touch != nullptr) touch->Dragged = GetGameObject();
        // Null tells the owner that no copy was made.
        if (_dragStart) _dragStart(nullptr);
        return;
    }
    SetPressed(false);
    Platform::GameObject* panel = utils != nullptr ? utils->DragPanel.Get() : nullptr;
    Platform::GameObject* copy =
        Platform::Object::Instantiate(GetGameObject(), panel != nullptr ? &panel->GetTransform() : nullptr);
    copy->SetName("The Clone");
    copy->GetTransform().SetPosition(GetTransform()->Position());
    copy->GetTransform().SetRotation(GetTransform()->Rotation());
    copy->GetTransform().SetLocalScale(GetTransform()->LocalScale());
    // Moves the whole gesture to the copy, but only if this touch pressed this very item; a touch
    // that pressed something else is left alone.
    if (touch != nullptr && touch->Pressed.Get() == GetGameObject()) {
        touch->Current = copy;
        touch->Pressed = copy;
        touch->Dragged = copy;
        touch->Last = copy;
    }
    // With its touch areas off, the copy does not take the hits meant for the surfaces under it.
    for (auto* area : copy->GetComponentsInChildren<Platform::UI::TouchArea>(true)) area->SetEnabled(false);
    auto* item = copy->GetComponent<UIDragDropItemEnhanced>();
    if (item != nullptr) {
        item->SetPressed(true);
        item->SetDragging(true);
        item->OnDragDropStart();
        // Set after OnDragDropStart, so during that call the copy's Validate and DragRelease are
        // still empty.
        item->Validate = Validate;
        item->DragRelease = DragRelease;
        item->Original = GetGameObject();
    }
    if (utils != nullptr) utils->StartDrag(this, item);
    // The item lets go of the finger: its button returns to rest.
    for (std::size_t i = 0; i < GetGameObject()->ComponentCount(); ++i) {
        if (auto* r = dynamic_cast<Platform::UI::ITouchReceiver*>(GetGameObject()->GetComponentAt(i))) {
            r->OnPress(false);
            r->OnHover(false);
        }
    }
    if (_dragStart) _dragStart(item);
}

void UIDragDropItemEnhanced::OnDragDropRelease(Platform::GameObject* surface) {
    // With CloneOnDrag this runs on the copy, which inherited the flag, so the owner receives the
    // copy itself. Otherwise the owner receives null, and the item has already been made touchable
    // again and dropped into the surface.
    UIDragDropItemEnhanced* clone = nullptr;
    if (!CloneOnDrag) {
        SetDragging(false);
        SetPressed(false);
        if (auto* area = GetGameObject()->GetComponent<Platform::UI::TouchArea>()) area->SetEnabled(true);
        DropInto(surface);
    } else {
        SetDragging(false);
        clone = this;
    }
    if (DragRelease) {
        // Called through a local copy, since the owner may replace the callback or destroy this
        // item while the function is still running.
        Release release = DragRelease;
        release(clone, surface);
    }
    if (UIDragDropUtils* utils = UIDragDropUtils::Instance()) utils->StopDrag();
}

void UIDragDropItemEnhanced::OnDragOverOriginal(Platform::GameObject* surface) {
    UIDragDropUtils* utils = UIDragDropUtils::Instance();
    // Reports only while a drag has both an original and a dragged item. The dragged object itself
    // is not reported as a surface, and the owner is handed this original, not the copy.
    if (!_onDragOver || utils == nullptr || !utils->DraggedOriginal || !utils->DraggedClone) return;
    if (surface == utils->DraggedClone->GetGameObject()) return;
    _onDragOver(this, surface);
}

void UIDragDropItemEnhanced::OnDragOutOriginal(Platform::GameObject* surface) {
    UIDragDropUtils* utils = UIDragDropUtils::Instance();
    if (!_onDragOut || utils == nullptr || !utils->DraggedOriginal || !utils->DraggedClone) return;
    if (surface == utils->DraggedClone->GetGameObject()) return;
    _onDragOut(this, surface);
}

}  // namespace Corvane::UI
