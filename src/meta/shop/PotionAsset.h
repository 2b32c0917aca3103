#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "items/ItemRarity.h"
#include "platform/assets/AssetJson.h"

#include <string>

namespace Corvane::Potions {

// A potion of the shop, and how it heals in a level.
class PotionAsset {
public:
    Shop::ShopItemInfo Infos{};
    int Tier{};
    // Seconds that must pass in a level between two potions.
    float Cooldown{};
    std::string SpriteName;
    // A share of the boss's maximum health, healed when HealAbsolute is not above 0.
    float HealPerncentage{};
    float HealAbsolute{};
    Units::Items::ItemRarity Rarity{};
};

inline void from_json(const nlohmann::json& j, PotionAsset& a) {
    Platform::Json::RequireObject(j, "PotionAsset");
    Platform::Json::Read(j, "Infos", a.Infos);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "Cooldown", a.Cooldown);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
    Platform::Json::Read(j, "HealPerncentage", a.HealPerncentage);
    Platform::Json::Read(j, "HealAbsolute", a.HealAbsolute);
    Platform::Json::Read(j, "Rarity", a.Rarity);
}

}  // namespace Corvane::Potions
