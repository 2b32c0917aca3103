#pragma once

#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

// Turns an animation event's number into a message for its target: "StopGFX" with p - 100 above 99,
// "TriggerGFX" with p otherwise. The other animation events it receives do nothing. A clip's
// "NewEvent" reaches it with the event's number.
class AnimationMessager : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    Platform::ObjectRef<Platform::GameObject> TargetObject;

    void RemapReferences(const Platform::CloneMap& map) override { TargetObject = map.Map(TargetObject); }

    void OnAnimationEvent(const Platform::AnimationEvent& event) override {
        if (event.FunctionName == "NewEvent") NewEvent(event.IntParameter);
    }
    void NewEvent(int eventParameter);
    void OnCanMove() {}
    void OnSkillApply() {}
    void OnStartApply() {}
    void OnEndApply() {}
    void OnFootStep() {}
    void BreathInspire() {}
    void BreathExpire() {}
};

}  // namespace Corvane::Gameplay::Gfx
