#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Movement {

// A running throw: the unit flies from InitialPosition to FinalPosition along the quadratic Bezier
// curve whose control point is MidPosition, from StartTime (game time) for Duration seconds.
struct LerpInstance {
    Platform::Vector3 InitialPosition;
    Platform::Vector3 MidPosition;
    Platform::Vector3 FinalPosition;
    float Distance = 0.0f;
    float StartTime = 0.0f;
    float Duration = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Movement
