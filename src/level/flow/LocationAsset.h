#pragma once

#include "level/flow/Level.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Level {

// A location of the world map with its levels in order.
class LocationAsset {
public:
    int Id{};
    std::vector<Level> Levels{};};

inline void from_json(const nlohmann::json& j, LocationAsset& a) {
    Platform::Json::RequireObject(j, "LocationAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Levels", a.Levels);
}

}  // namespace Corvane::Level
