/*
 * Reads a JSON object with one list, ShopEvents, into a vector; what an event holds is defined
 * with ShopEventData, not here.
 */
#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "pvp/config/ShopEventData.h"

namespace Corvane::Multiplayer {

// The events of the mode's shop.
class MultiplayerShopEventAsset {
public:
    std::vector<ShopEventData> ShopEvents;
};

inline void from_json(const nlohmann::json& j, MultiplayerShopEventAsset& a) {
    Platform::Json::RequireObject(j, "MultiplayerShopEventAsset");
    Platform::Json::Read(j, "ShopEvents", a.ShopEvents);
}

}  // namespace Corvane::Multiplayer
