/*
 * Places a tutorial's pointer arrow under its target: the arrow is hidden, moved, given its
 * animation points and only then shown.
 */
#include "tutorial/engine/TutorialUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "ui/widgets/UISimplePosAnimator.h"

namespace Corvane::Tutorials {

// Without a target the object keeps its present parent, and position is applied relative to that
// one.
void TutorialUtil::SetDisableGenericObjectAndReparent(Platform::GameObject* object, Platform::GameObject* target, const Platform::Vector3& position) {
    if (object == nullptr) return;
    object->SetActive(false);
    // The widgets read their parents as they lay out: no notice of the new parent is needed.
    if (target != nullptr) object->GetTransform().SetParent(&target->GetTransform(), true);
    // Set after the parent changes, because a local position counts from the current parent.
    object->GetTransform().SetLocalPosition(position);
}

void TutorialUtil::SetGenericArrowToTarget(Platform::GameObject* arrow, Platform::GameObject* target, const Platform::Vector3& initPos,
                                           const Platform::Vector3& endPos, float rotation) {
    if (arrow == nullptr) return;
    arrow->GetTransform().SetRotation(Platform::Quaternion::Euler(Platform::Vector3(0.0f, 0.0f, rotation)));
    SetDisableGenericObjectAndReparent(arrow, target, initPos);
    if (auto* animator = arrow->GetComponent<UI::UISimplePosAnimator>()) {
        animator->iniPos = initPos;
        animator->endPos = endPos;
    }
    // Last, so the arrow appears with its new place and both animation points already set.
    arrow->SetActive(true);
}

}  // namespace Corvane::Tutorials
