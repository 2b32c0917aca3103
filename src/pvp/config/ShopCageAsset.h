#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The cages of the mode's shop.
class ShopCageAsset {
};

inline void from_json(const nlohmann::json& j, ShopCageAsset&) {
    Platform::Json::RequireObject(j, "ShopCageAsset");
}

}  // namespace Corvane::Multiplayer
