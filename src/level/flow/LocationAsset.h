#pragma once

#include "level/flow/Level.h"
#include "platform/assets/AssetJson.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Level {

// A location of the world map with its levels in order.
class LocationAsset {
public:
    int Id{};
    std::string Name{};
    std::string MapName{};
    std::string MapNameLine{};
    std::string SceneName{};
    std::string SceneAssetBundleName{};
    std::string AssetsAssetBundleName{};
    bool HasGuildRaidLevel{};
    std::vector<Level> Levels{};

    // The levels of that pass through the map, in location order (pointers into Levels).
    std::vector<Level*> GetLevelsByPlaythoughIndex(int playthroughIndex);
    // Those of them that are active and open to the player (canGoToLevel decides the latter).
    std::vector<Level*> GetAvailableLevelByPlaythroughIndex(int playThroughIndex, const std::function<bool(const Level&)>& canGoToLevel);
};

inline void from_json(const nlohmann::json& j, LocationAsset& a) {
    Platform::Json::RequireObject(j, "LocationAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "MapName", a.MapName);
    Platform::Json::Read(j, "MapNameLine", a.MapNameLine);
    Platform::Json::Read(j, "SceneName", a.SceneName);
    Platform::Json::Read(j, "SceneAssetBundleName", a.SceneAssetBundleName);
    Platform::Json::Read(j, "AssetsAssetBundleName", a.AssetsAssetBundleName);
    Platform::Json::Read(j, "HasGuildRaidLevel", a.HasGuildRaidLevel);
    Platform::Json::Read(j, "Levels", a.Levels);
}

}  // namespace Corvane::Level
