#pragma once

#include <string>
#include <vector>

#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "platform/math/Color32.h"

namespace Corvane::Gameplay::Lighting {

// One lighting variant of a scene: its ambient colour and the lightmap textures, in lightmap order.
struct VertexLightingVariant {
    VertexLightingTimeIndex Time = VertexLightingTimeIndex::None;
    Platform::Color32 AmbientColor;
    std::vector<std::string> LightmapPaths;
};

}  // namespace Corvane::Gameplay::Lighting
