#pragma once

#include <string>
#include <vector>

#include "level/presentation/lighting/VertexLightingVariant.h"

namespace Corvane::Gameplay::Lighting {

// What each scene's configuration says about its lighting.
struct VertexLightingSceneConfig {
    std::vector<VertexLightingVariant> MapPresets;
    bool OverrideAssetBundleName = false;
    std::string AssetBundleName;
};

}  // namespace Corvane::Gameplay::Lighting
