#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Level {

// Settings of the passes through the world map.
class PlaythroughConfigurationAsset {
};

inline void from_json(const nlohmann::json& j, PlaythroughConfigurationAsset&) {
    Platform::Json::RequireObject(j, "PlaythroughConfigurationAsset");
}

}  // namespace Corvane::Level
