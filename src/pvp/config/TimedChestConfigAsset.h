#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The timed chests of the mode.
class TimedChestConfigAsset {
};

inline void from_json(const nlohmann::json& j, TimedChestConfigAsset&) {
    Platform::Json::RequireObject(j, "TimedChestConfigAsset");
}

}  // namespace Corvane::Multiplayer
