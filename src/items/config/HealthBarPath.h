#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// Where the template of one kind of health bar lies in the health bar bundle.
struct HealthBarPath {
    int Type = 0;
    std::string Path;
};

inline void from_json(const nlohmann::json& j, HealthBarPath& p) {
    Platform::Json::RequireObject(j, "HealthBarPath");
    Platform::Json::Read(j, "Type", p.Type);
    Platform::Json::Read(j, "Path", p.Path);
}

}  // namespace Corvane::Configuration
