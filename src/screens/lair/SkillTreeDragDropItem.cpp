/*
 * Settles what becomes of a dragged object when it is let go. OnDragDropRelease ends the drag and
 * gives touch back, then handles one of three cases: the screen is hidden, a container was hit, or
 * nothing was hit. In each, fading comes last, after the object has been placed.
 */
#include "screens/lair/SkillTreeDragDropItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/DragDropContainer.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "screens/lair/ClassSkillSlot.h"

namespace Corvane::Lair {

void SkillTreeDragDropItem::ReturnToParent() {
    Platform::Transform* own = GetTransform();
    own->SetParent(OriginalParent(), true);
    if (resetPositionOnDrop) own->SetLocalPosition(Platform::Vector3{});
}

void SkillTreeDragDropItem::FadeAway() {
    if (auto* widget = GetGameObject()->GetComponent<Platform::UI::Widget>()) {
        Platform::UI::WidgetTweens::Alpha(widget, 0.0f, FadeSeconds);
    }
    // The delay equals the fade time, so the object is not destroyed before the tween has run its
    // 0.2 seconds.
    Platform::Object::Destroy(GetGameObject(), FadeSeconds);
}

void SkillTreeDragDropItem::OnDragDropRelease(Platform::GameObject* surface) {
    if (!Enabled()) return;
    SetDragging(false);
    SetPressed(false);
    // The object takes touches again once it is put down.
    for (auto* area : GetGameObject()->GetComponents<Platform::UI::TouchArea>()) area->SetEnabled(true);
    // Both the object and the place it came from must be active; having no original parent counts
    // as shown.
    const bool shown = GetGameObject()->ActiveInHierarchy() && (OriginalParent() == nullptr ||
                                                                 OriginalParent()->GetGameObject()->ActiveInHierarchy());
    // The surface hit may lie deeper inside a container, so its parents are searched too.
    auto* container = surface != nullptr ? surface->GetComponentInParent<Platform::UI::DragDropContainer>(true) : nullptr;
    if (!shown) {
        ReturnToParent();
        if (CloneOnDrag) FadeAway();
        return;
    }
    if (container != nullptr) {
        if (changeParentToContainer) {
            DropInto(surface);
        } else {
            ReturnToParent();
        }
        if (CloneOnDrag) FadeAway();
        return;
    }
    // An object about to be destroyed is not sent back, so it fades where it was released.
    if (!destroyOnEmptyTarget) ReturnToParent();
    if (auto* slot = GetGameObject()->GetComponent<ClassSkillSlot>()) slot->DragCancelled();
    if (CloneOnDrag || destroyOnEmptyTarget) FadeAway();
}

}  // namespace Corvane::Lair
