#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The events of the mode's shop.
class MultiplayerShopEventAsset {
};

inline void from_json(const nlohmann::json& j, MultiplayerShopEventAsset&) {
    Platform::Json::RequireObject(j, "MultiplayerShopEventAsset");
}

}  // namespace Corvane::Multiplayer
