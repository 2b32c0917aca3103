#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// A gold pack of the shop: the gold it grants before bonuses; StorePosition orders the packs of its kind, ascending.
class ShopGoldPackAsset {
public:
    ShopItemInfo Infos{};
    int GoldAmmount{};
    int StorePosition{};
};

inline void from_json(const nlohmann::json& j, ShopGoldPackAsset& a) {
    Platform::Json::RequireObject(j, "ShopGoldPackAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "GoldAmmount", a.GoldAmmount);
    Platform::Json::Read(j, "StorePosition", a.StorePosition);
}

}  // namespace Corvane::Shop
