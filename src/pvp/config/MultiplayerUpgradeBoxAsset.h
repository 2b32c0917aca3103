#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The upgrade boxes of minions.
class MultiplayerUpgradeBoxAsset {
};

inline void from_json(const nlohmann::json& j, MultiplayerUpgradeBoxAsset&) {
    Platform::Json::RequireObject(j, "MultiplayerUpgradeBoxAsset");
}

}  // namespace Corvane::Multiplayer
