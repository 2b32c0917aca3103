#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Configuration {

// The languages the game offers (system language values).
class LocalizationConfigurationAsset {
public:
    std::vector<int> AvailableLanguages{};};

inline void from_json(const nlohmann::json& j, LocalizationConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "LocalizationConfigurationAsset");
    Platform::Json::Read(j, "AvailableLanguages", a.AvailableLanguages);
}

}  // namespace Corvane::Configuration
