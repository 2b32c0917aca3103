#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// A boost of the shop.
class BoostAsset {
public:
    ShopItemInfo Infos{};};

inline void from_json(const nlohmann::json& j, BoostAsset& a) {
    Platform::Json::RequireObject(j, "BoostAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
}

}  // namespace Corvane::Shop
