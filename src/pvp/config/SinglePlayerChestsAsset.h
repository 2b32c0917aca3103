#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The chests won in single-player levels.
class SinglePlayerChestsAsset {
};

inline void from_json(const nlohmann::json& j, SinglePlayerChestsAsset&) {
    Platform::Json::RequireObject(j, "SinglePlayerChestsAsset");
}

}  // namespace Corvane::Multiplayer
