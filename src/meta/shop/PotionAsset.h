#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "items/ItemRarity.h"
#include "platform/assets/AssetJson.h"

#include <string>

namespace Corvane::Potions {

// A potion of the shop.
class PotionAsset {
public:
    Shop::ShopItemInfo Infos{};
    std::string SpriteName;
    Units::Items::ItemRarity Rarity{};
};

inline void from_json(const nlohmann::json& j, PotionAsset& a) {
    Platform::Json::RequireObject(j, "PotionAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
    Platform::Json::Read(j, "Rarity", a.Rarity);
}

}  // namespace Corvane::Potions
