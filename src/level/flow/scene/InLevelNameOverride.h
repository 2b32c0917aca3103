#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Level {

// A nameplate override of one spawn point of a level: units spawned there show the text of the key.
class InLevelNameOverride {
public:
    std::string SpawnPointName{};
    std::string OverrideNameKey{};
};

inline void from_json(const nlohmann::json& j, InLevelNameOverride& a) {
    Platform::Json::RequireObject(j, "InLevelNameOverride");
    Platform::Json::Read(j, "SpawnPointName", a.SpawnPointName);
    Platform::Json::Read(j, "OverrideNameKey", a.OverrideNameKey);
}

}  // namespace Corvane::Level
