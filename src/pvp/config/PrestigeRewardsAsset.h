#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The prestige rewards.
class PrestigeRewardsAsset {
};

inline void from_json(const nlohmann::json& j, PrestigeRewardsAsset&) {
    Platform::Json::RequireObject(j, "PrestigeRewardsAsset");
}

}  // namespace Corvane::Multiplayer
