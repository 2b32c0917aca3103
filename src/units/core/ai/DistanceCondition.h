/*
 * Holds a lower and an upper distance, both zero until set.
 */
#pragma once

namespace Corvane::Gameplay::Unit::AI {

struct DistanceCondition {
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::AI
