#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The shop's free cage of the day: its name, the chest model its opening plays and its picture.
struct FreeCageData {
    std::string NameKey;
    std::string ModelName;
    std::string SpriteName;
};

inline void from_json(const nlohmann::json& j, FreeCageData& c) {
    Platform::Json::RequireObject(j, "FreeCageData");
    Platform::Json::Read(j, "NameKey", c.NameKey);
    Platform::Json::Read(j, "ModelName", c.ModelName);
    Platform::Json::Read(j, "SpriteName", c.SpriteName);
}

}  // namespace Corvane::Multiplayer
