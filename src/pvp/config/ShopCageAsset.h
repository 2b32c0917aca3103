#pragma once

#include <vector>

#include "items/formulas/ShopCagePrice.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/FreeCageData.h"
#include "pvp/config/ShopCageData.h"

namespace Corvane::Multiplayer {

// The cages of the mode's shop, in shop order.
class ShopCageAsset {
public:
    std::vector<ShopCageData> ShopCages;
    FreeCageData FreeCage;

    // The price terms the value rules read, in the same order.
    std::vector<Units::Items::ShopCagePrice> Prices() const {
        std::vector<Units::Items::ShopCagePrice> prices;
        prices.reserve(ShopCages.size());
        for (const ShopCageData& cage : ShopCages) prices.push_back({cage.Id, cage.HardCurrencyBasePrice, cage.PriceGrowthByLeague});
        return prices;
    }
};

inline void from_json(const nlohmann::json& j, ShopCageAsset& a) {
    Platform::Json::RequireObject(j, "ShopCageAsset");
    Platform::Json::Read(j, "ShopCages", a.ShopCages);
    Platform::Json::Read(j, "FreeCage", a.FreeCage);
}

}  // namespace Corvane::Multiplayer
