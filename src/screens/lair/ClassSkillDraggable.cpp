#include "screens/lair/ClassSkillDraggable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/lair/ClassSkillSlot.h"
#include "screens/lair/ClassSkillsPanel.h"

namespace Corvane::Lair {

void ClassSkillDraggable::OnClick() {
    if (!Interactable) return;
    if (auto* panel = ClassSkillsPanel::Instance()) panel->SelectSkill(SkillId);
}

void ClassSkillDraggable::OnDragDropRelease(Platform::GameObject* surface) {
    // The slot may be the surface itself or an object around it (its frame, its icon).
    for (auto* t = surface != nullptr ? &surface->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (auto* slot = t->GetGameObject()->GetComponent<ClassSkillSlot>()) {
            slot->Dropped(SkillId);
            break;
        }
    }
    DragDropItem::OnDragDropRelease(surface);
}

}  // namespace Corvane::Lair
