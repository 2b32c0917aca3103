#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Potions {

// A potion of the shop.
class PotionAsset {
public:
    Shop::ShopItemInfo Infos{};};

inline void from_json(const nlohmann::json& j, PotionAsset& a) {
    Platform::Json::RequireObject(j, "PotionAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
}

}  // namespace Corvane::Potions
