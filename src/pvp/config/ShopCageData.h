#pragma once

#include <string>

#include "net/records/shop/ShopCage.h"
#include "pvp/config/ChampionshipChestsAsset.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// A cage on sale in the mode's shop: the server's cage terms (its loot table, which its information
// button describes) with its name, model and icon.
struct ShopCageData : POCO::Multiplayer::ShopCage {
    std::string NameKey;
    std::string ModelName;
    std::string SpriteName;
};

inline void from_json(const nlohmann::json& j, ShopCageData& c) {
    Platform::Json::RequireObject(j, "ShopCageData");
    Platform::Json::Read(j, "Id", c.Id);
    Platform::Json::Read(j, "HardCurrencyBasePrice", c.HardCurrencyBasePrice);
    Platform::Json::Read(j, "PriceGrowthByLeague", c.PriceGrowthByLeague);
    Platform::Json::Read(j, "NameKey", c.NameKey);
    Platform::Json::Read(j, "ModelName", c.ModelName);
    Platform::Json::Read(j, "SpriteName", c.SpriteName);
    if (auto loot = j.find("ChestConfig"); loot != j.end() && loot->is_object()) c.ChestConfig = ChampionshipChestsJson::Loot(*loot);
}

}  // namespace Corvane::Multiplayer
