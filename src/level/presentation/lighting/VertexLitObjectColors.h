#pragma once

#include <vector>

#include "platform/math/Color32.h"

namespace Corvane::Gameplay::Lighting {

// The colour of each vertex of one lit mesh, refilled in place at every paint.
struct VertexLitObjectColors {
    int ColorsLength = 0;
    std::vector<Platform::Color32> Colors;
};

}  // namespace Corvane::Gameplay::Lighting
