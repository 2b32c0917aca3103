#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Configuration {

// A font role of a language: the label type (font role number) and the font object's name in the
// fonts bundle.
struct LabelData {
    int LabelType = 0;
    std::string FontName{};
};

struct LabelConfiguration {
    int Language = 10;
    std::vector<LabelData> Labels{};
};

// The languages the game offers (system language values) and the fonts of each language's roles.
class LocalizationConfigurationAsset {
public:
    std::vector<int> AvailableLanguages{};
    std::vector<LabelConfiguration> LabelConfig{};
};

inline void from_json(const nlohmann::json& j, LabelData& d) {
    Platform::Json::Read(j, "LabelType", d.LabelType);
    Platform::Json::Read(j, "FontName", d.FontName);
}

inline void from_json(const nlohmann::json& j, LabelConfiguration& c) {
    Platform::Json::Read(j, "Language", c.Language);
    Platform::Json::Read(j, "Labels", c.Labels);
}

inline void from_json(const nlohmann::json& j, LocalizationConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "LocalizationConfigurationAsset");
    Platform::Json::Read(j, "AvailableLanguages", a.AvailableLanguages);
    Platform::Json::Read(j, "LabelConfig", a.LabelConfig);
}

}  // namespace Corvane::Configuration
