/*
 * Looks its animator up once in Awake and fires it on each enable; an object without an animator
 * is left alone.
 */
#include "level/presentation/effects/CvAnimatedObject.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

void CvAnimatedObject::Awake() { myAnimator = GetGameObject()->GetComponent<Platform::Animator>(); }

void CvAnimatedObject::OnEnable() {
    if (myAnimator != nullptr) myAnimator->SetTrigger(Platform::Animator::StringToHash("Play"));
}

}  // namespace Corvane::Gameplay::Gfx
