#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Shop {

// A soul-stone pack of the shop: the soul stones and the VIP points it grants; StorePosition orders the packs of its kind, ascending.
class ShopSoulStonePackAsset {
public:
    ShopItemInfo Infos{};
    int SoulStoneAmmount{};
    int VipPointsAmmount{};
    int StorePosition{};
};

inline void from_json(const nlohmann::json& j, ShopSoulStonePackAsset& a) {
    Platform::Json::RequireObject(j, "ShopSoulStonePackAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "SoulStoneAmmount", a.SoulStoneAmmount);
    Platform::Json::Read(j, "VipPointsAmmount", a.VipPointsAmmount);
    Platform::Json::Read(j, "StorePosition", a.StorePosition);
}

}  // namespace Corvane::Shop
