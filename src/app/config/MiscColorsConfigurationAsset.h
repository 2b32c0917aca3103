#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/math/Color.h"

namespace Corvane::Configuration {

// Colours of events, minerals, item qualities and quests; the colour fields are filled out by the
// screens that show them.
class MiscColorsConfigurationAsset {
public:
    // The colours of objective texts by state; a warning colour asks the objective list to show itself.
    Platform::Color QuestSuccessColor{0.42f, 0.86f, 0.18f, 1.0f};
    Platform::Color QuestWarningColor{1.0f, 0.76f, 0.0f, 1.0f};
    Platform::Color QuestFailureColor{0.89f, 0.16f, 0.12f, 1.0f};
    Platform::Color QuestRegularColor = Platform::Color::white;
};

inline void from_json(const nlohmann::json& j, MiscColorsConfigurationAsset&) {
    Platform::Json::RequireObject(j, "MiscColorsConfigurationAsset");
}

}  // namespace Corvane::Configuration
