#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The league reward chests.
class ChampionshipChestsAsset {
};

inline void from_json(const nlohmann::json& j, ChampionshipChestsAsset&) {
    Platform::Json::RequireObject(j, "ChampionshipChestsAsset");
}

}  // namespace Corvane::Multiplayer
