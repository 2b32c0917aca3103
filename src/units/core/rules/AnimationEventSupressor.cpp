/*
 * Turns off event firing on the animator of its own game object on waking; without an animator it
 * does nothing.
 */
#include "units/core/rules/AnimationEventSupressor.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Unit {

void AnimationEventSupressor::Awake() {
    if (auto* animator = GetGameObject()->GetComponent<Platform::Animator>()) animator->SetFireEvents(false);
}

}  // namespace Corvane::Gameplay::Unit
