#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Corvane::UI {

// Turns its object in every late frame by the Euler angles RotationVector × speed: a fixed amount
// per frame, whatever the frame's length.
class UISimpleRotationAnimator : public Platform::Component {
public:
    Platform::Vector3 RotationVector;
    float speed = 0.5f;

    void LateUpdate() override;
};

}  // namespace Corvane::UI
