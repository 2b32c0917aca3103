#include "screens/lair/ClassSkillDraggable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/lair/ClassSkillSlot.h"
#include "screens/lair/ClassSkillsPanel.h"

namespace Corvane::Lair {

void ClassSkillDraggable::OnClick() {
    // A tap selects the skill even while its drag is locked: the player reads what it would need.
    if (auto* panel = ClassSkillsPanel::Instance()) panel->SelectSkill(SkillId);
}

void ClassSkillDraggable::OnDragDropRelease(Platform::GameObject* surface) {
    // The slot may be the surface itself or an object around it (its frame, its icon). A copy whose
    // screen closed under the finger offers nothing.
    if (GetGameObject()->ActiveInHierarchy()) {
        for (auto* t = surface != nullptr ? &surface->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (auto* slot = t->GetGameObject()->GetComponent<ClassSkillSlot>()) {
                slot->Dropped(SkillId);
                break;
            }
        }
    }
    SkillTreeDragDropItem::OnDragDropRelease(surface);
}

}  // namespace Corvane::Lair
