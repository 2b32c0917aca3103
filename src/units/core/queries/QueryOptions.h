#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Queries {

// Where a grid query looks: the square of side Diameter around PositionToStartQuery (callers pass
// twice their radius).
struct QueryOptions {
    Platform::Vector3 PositionToStartQuery;
    float Diameter = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Queries
