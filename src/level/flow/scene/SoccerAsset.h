#pragma once

#include <vector>

#include "level/flow/scene/SoccerSpecialObjective.h"

namespace Corvane::Level {

// The soccer event of a level: how long the ball stays away after a goal and the objectives, in
// the order they are shown.
struct SoccerAsset {
    float GoalCooldownInSeconds = 0.0f;
    std::vector<SoccerSpecialObjective> SpecialObjectives;
};

}  // namespace Corvane::Level
