#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The league chests of the mode.
class LeagueChestConfigAsset {
};

inline void from_json(const nlohmann::json& j, LeagueChestConfigAsset&) {
    Platform::Json::RequireObject(j, "LeagueChestConfigAsset");
}

}  // namespace Corvane::Multiplayer
