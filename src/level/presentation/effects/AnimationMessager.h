#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

// Turns an animation event's number into a message for its target: "StopGFX" with p - 100 above 99,
// "TriggerGFX" with p otherwise. The other animation events it receives do nothing.
class AnimationMessager : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> TargetObject;

    void RemapReferences(const Platform::CloneMap& map) override { TargetObject = map.Map(TargetObject); }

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
