#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace Corvane::UI {

// A group of HUD transforms that slide together: BlockDisplacement puts them outside the screen. The
// inside and outside positions and the running tweens are filled by the tweener, one per transform.
struct HudBlock {
    std::vector<Platform::ObjectRef<Platform::Transform>> BlockTransforms;
    Platform::Vector3 BlockDisplacement{0.0f, -1900.0f, 0.0f};
    std::vector<Platform::Vector3> _blockInsidePos;
    std::vector<Platform::Vector3> _blockOutsidePos;
    std::vector<Platform::Tweening::TweenHandle> _blockTweeners;
};

}  // namespace Corvane::UI
