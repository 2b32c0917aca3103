#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The running arc of a kicked ball: a quadratic curve from InitialPosition over MidPosition to
// FinalPosition, over Duration seconds of game time from StartTime.
struct KickData {
    bool IsRolling = false;
    // A goal was scored: the last arc must not set the ball free.
    bool InsideGoal = false;
    Platform::Vector3 InitialPosition{};
    Platform::Vector3 MidPosition{};
    Platform::Vector3 FinalPosition{};
    float StartTime = 0.0f;
    float Duration = 0.0f;
    float KickStrengh = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
