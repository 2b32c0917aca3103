#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "pvp/config/TimedChestData.h"

namespace Corvane::Multiplayer {

// The timed chests of the mode, one entry per rarity that can be won.
class TimedChestConfigAsset {
public:
    std::vector<TimedChestData> TimedChests;
};

inline void from_json(const nlohmann::json& j, TimedChestConfigAsset& a) {
    Platform::Json::RequireObject(j, "TimedChestConfigAsset");
    Platform::Json::Read(j, "TimedChests", a.TimedChests);
}

}  // namespace Corvane::Multiplayer
