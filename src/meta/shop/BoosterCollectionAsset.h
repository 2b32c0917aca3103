#pragma once

#include <vector>

#include "meta/shop/LevelBooster.h"
#include "meta/shop/ShopBooster.h"
#include "meta/shop/StaticShopBooster.h"

namespace Corvane::Booster {

// The booster catalogue: three lists in catalogue order. A booster's id tells its kind, and so the
// list it is found in; a lookup gives the first entry of the id, or none.
class BoosterCollectionAsset {
public:
    std::vector<LevelBooster> LevelBoosters;
    std::vector<ShopBooster> ShopBoosters;
    std::vector<StaticShopBooster> StaticShopBoosters;

    const LevelBooster* LevelBoosterById(int id) const;
    const ShopBooster* ShopBoosterById(int id) const;
    const StaticShopBooster* StaticShopBoosterById(int id) const;
    // Of any kind: a static shop booster for a shop-static id, a level booster for any other static
    // id, else a shop booster. None for an id without a kind (0 or below, logged).
    const BaseBooster* BoosterById(int id) const;
};

inline void from_json(const nlohmann::json& j, BoosterCollectionAsset& a) {
    Platform::Json::RequireObject(j, "BoosterCollectionAsset");
    Platform::Json::Read(j, "LevelBoosters", a.LevelBoosters);
    Platform::Json::Read(j, "ShopBoosters", a.ShopBoosters);
    Platform::Json::Read(j, "StaticShopBoosters", a.StaticShopBoosters);
}

}  // namespace Corvane::Booster
