/*
 * Multiplies the extra turn onto the right of the current local rotation, so it acts about the
 * object's own, already turned axes.
 */
#include "ui/widgets/UISimpleRotationAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"

namespace Corvane::UI {

void UISimpleRotationAnimator::LateUpdate() {
    Platform::Transform& transform = GetGameObject()->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::Euler(RotationVector * speed));
}

}  // namespace Corvane::UI
