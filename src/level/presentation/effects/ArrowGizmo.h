#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"

namespace Corvane::Gameplay::Gizmos {

// A bobbing arrow above a target (tutorials): it bobs to Height and back for ever, optionally turns,
// and keeps over TransformFollow. Its tweens end with it.
class ArrowGizmo : public Platform::Component {
public:
    float Height = 1.0f;
    bool Rotate = false;
    Platform::ObjectRef<Platform::Transform> TransformFollow;

    ArrowGizmo() = default;
    ArrowGizmo(const ArrowGizmo& other)
        : Platform::Component(other), Height(other.Height), Rotate(other.Rotate), TransformFollow(other.TransformFollow) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Tweening::TweenHandle _bob;
    Platform::Tweening::TweenHandle _turn;
};

}  // namespace Corvane::Gameplay::Gizmos
