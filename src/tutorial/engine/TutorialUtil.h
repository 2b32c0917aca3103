#pragma once

#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The tutorials' bobbing pointer arrow: placed beside a target widget, moving to and fro between two
// points relative to it, and taken away again.
class TutorialUtil {
public:
    // `rotation` degrees about the view axis (0 leaves the arrow as authored, 180 points it back);
    // the arrow ends active, under the target.
    static void SetGenericArrowToTarget(Platform::GameObject* arrow, Platform::GameObject* target, const Platform::Vector3& initPos,
                                        const Platform::Vector3& endPos, float rotation);
    // The object goes inactive under the target, at `position` from it.
    static void SetDisableGenericObjectAndReparent(Platform::GameObject* object, Platform::GameObject* target, const Platform::Vector3& position);
};

}  // namespace Corvane::Tutorials
