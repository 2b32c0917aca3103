#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The upgrade boxes of guild raid rewards.
class MultiplayerGuildRaidUpgradBoxAsset {
};

inline void from_json(const nlohmann::json& j, MultiplayerGuildRaidUpgradBoxAsset&) {
    Platform::Json::RequireObject(j, "MultiplayerGuildRaidUpgradBoxAsset");
}

}  // namespace Corvane::Multiplayer
