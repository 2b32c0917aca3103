#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"

namespace Corvane::GUI {

// The marker of a place to walk to: an arrow bobbing over a floor marker. Each enabling starts the
// two endless animations afresh; the ones of an earlier enabling are stopped first, so enabling it
// again never stacks them.
class GoToPositionGizmo : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> ArrowGizmo;
    Platform::ObjectRef<Platform::GameObject> FloorGizmo;

    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void StopAnimations();

    Platform::Tweening::TweenHandle _move;
    Platform::Tweening::TweenHandle _scale;
};

}  // namespace Corvane::GUI
