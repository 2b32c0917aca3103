/*
 * Carries a model's root motion over to its parent transform and turns footstep animation events
 * into a boss's sound and camera shake. Awake resolves the animator and parent that the later
 * callbacks use, so it has to run before Setup. Handle gates both the motion and the footsteps,
 * while the boss flag gates the footsteps alone.
 */
#include "units/core/movement/RootMotionTransferer.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Gameplay::Unit::Movement {

void RootMotionTransferer::Awake() {
    Platform::GameObject* go = GetGameObject();
    _animator = go != nullptr ? go->GetComponent<Platform::Animator>() : nullptr;
    if (auto* animator = _animator.Get()) animator->SetFireEvents(false);
    _parent = go != nullptr ? go->GetTransform().Parent() : nullptr;
    if (_parent.Get() == nullptr) Platform::Object::Destroy(this);
}

// Called before Awake, this would find no animator to switch on, and Awake would then turn the
// events off. A bossScale of 2 gives a shake of 0.4; zero or a negative scale gives 0, which
// OnFootStep takes as no shake.
void RootMotionTransferer::Setup(std::string footStepSound, float bossScale) {
    _boss = true;
    _footStepSound = std::move(footStepSound);
    if (auto* animator = _animator.Get()) animator->SetFireEvents(true);
    _shakeCameraIntensity = bossScale > 0.0f ? bossScale / 5.0f : 0.0f;
}

void RootMotionTransferer::Release() {
    _boss = false;
    _footStepSound.clear();
}

void RootMotionTransferer::OnAnimatorMove(Platform::Animator& animator) {
    if (!Handle) return;
    if (Platform::Transform* parent = _parent.Get()) parent->Translate(animator.DeltaPosition());
}

void RootMotionTransferer::OnAnimationEvent(const Platform::AnimationEvent& event) {
    // The skill events are driven by the skill timeline's own times; only footsteps matter here.
    if (event.FunctionName == "OnFootStep") OnFootStep();
}

void RootMotionTransferer::OnFootStep() {
    if (!Handle || !_boss) return;
    Platform::Transform* parent = _parent.Get();
    if (IUnitPresentation::Current == nullptr || parent == nullptr) return;
    if (!_footStepSound.empty()) IUnitPresentation::Current->PlaySound(_footStepSound, *parent);
    if (_shakeCameraIntensity > 0.0f) IUnitPresentation::Current->ShakeCamera(_shakeCameraIntensity, 1, 0.05f, 0.0f);
}

}  // namespace Corvane::Gameplay::Unit::Movement
