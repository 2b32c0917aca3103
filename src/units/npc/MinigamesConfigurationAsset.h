#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

// Settings of the minigames.
class MinigamesConfigurationAsset {
};

inline void from_json(const nlohmann::json& j, MinigamesConfigurationAsset&) {
    Platform::Json::RequireObject(j, "MinigamesConfigurationAsset");
}

}  // namespace Corvane::Units
