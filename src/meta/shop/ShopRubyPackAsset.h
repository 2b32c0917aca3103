#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// A ruby pack of the shop: the rubies it grants before bonuses and the VIP points; StorePosition orders the packs of its kind, ascending.
class ShopRubyPackAsset {
public:
    ShopItemInfo Infos{};
    int RubyAmmount{};
    int VipPointsAmmount{};
    int StorePosition{};
};

inline void from_json(const nlohmann::json& j, ShopRubyPackAsset& a) {
    Platform::Json::RequireObject(j, "ShopRubyPackAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "RubyAmmount", a.RubyAmmount);
    Platform::Json::Read(j, "VipPointsAmmount", a.VipPointsAmmount);
    Platform::Json::Read(j, "StorePosition", a.StorePosition);
}

}  // namespace Corvane::Shop
