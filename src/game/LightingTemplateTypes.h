#pragma once

#include <nlohmann/json.hpp>

#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"

namespace Corvane::Game {

// The component types of the scenes' lights and lit objects (vertex lights, lit objects and their
// unlit markers, the variant-dependent light groups, fake and pulsing lights, the ambient colour,
// the light switch, the converter's list), with the scenes' lighting settings as they are authored:
//
//   {"MapPresets": [{"Time": 1, "AmbientColor": [r, g, b, a], "LightmapPaths": [...]}],
//    "OverrideAssetBundleName": false, "AssetBundleName": ""}
class LightingTemplateTypes {
public:
    static void Register();
    // Throw Platform::TemplateFieldError on a value they cannot take.
    static Gameplay::Lighting::VertexLightingSceneConfig ReadSceneLighting(const nlohmann::json& v);
    static Gameplay::Lighting::VertexLightingTimeIndex ReadTimeIndex(const nlohmann::json& v);
};

}  // namespace Corvane::Game
