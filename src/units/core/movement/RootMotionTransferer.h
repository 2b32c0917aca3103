#pragma once

#include <memory>
#include <string>

#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/animation/IAnimatorMoveReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class Animator;
class Transform;
}

namespace Corvane::Gameplay::Unit::Movement {

// On a unit's model (the child with the animator): while Handle is set, moves the unit (the model's
// parent) by the walk animation's root motion of each frame (position only), and plays the boss's
// footsteps. A model without a parent has nothing to carry and removes the component when it wakes.
// Only a boss's model fires animation events: they are switched off until Setup.
class RootMotionTransferer final : public Platform::Component, public Platform::IAnimatorMoveReceiver, public Platform::IAnimationEventReceiver {
public:
    bool Handle = true;

    void Awake() override;
    // For a boss's model: events on, the footstep sound and, for a scale above 0, a camera shake of
    // scale / 5 at each footstep.
    void Setup(std::string footStepSound, float bossScale);
    void Release();

    void OnAnimatorMove(Platform::Animator& animator) override;
    void OnAnimationEvent(const Platform::AnimationEvent& event) override;
    void OnFootStep();

    float ShakeCameraIntensity() const { return _shakeCameraIntensity; }
    bool IsBoss() const { return _boss; }

    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RootMotionTransferer>(*this); }

private:
    Platform::ObjectRef<Platform::Animator> _animator;
    Platform::ObjectRef<Platform::Transform> _parent;
    bool _boss = false;
    std::string _footStepSound;
    float _shakeCameraIntensity = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Movement
