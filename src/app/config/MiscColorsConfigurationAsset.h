#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// Colours of events, minerals, item qualities and quests; the colour fields are filled out by the
// screens that show them.
class MiscColorsConfigurationAsset {
};

inline void from_json(const nlohmann::json& j, MiscColorsConfigurationAsset&) {
    Platform::Json::RequireObject(j, "MiscColorsConfigurationAsset");
}

}  // namespace Corvane::Configuration
