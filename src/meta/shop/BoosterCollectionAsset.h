#pragma once

#include <vector>

#include "items/EquipmentTier.h"
#include "items/ItemRarity.h"
#include "meta/shop/LevelBooster.h"
#include "meta/shop/LootTableBooster.h"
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

    // `boosterQuantity` level boosters drawn with replacement by weight from a level's loot table,
    // in draw order: each row stands `Chance` times in a pool whose position is picked by the shared
    // generator's RangeI(0, size - 1), so the pool's two ends come up half as often (seeded runs
    // rely on that pick). An empty pool gives an empty list, and a row naming no level booster is
    // skipped: the list never holds an empty entry.
    std::vector<const LevelBooster*> GetLevelBoostersBasedOnChance(const std::vector<LootTableBooster>& lootTable,
                                                                   int boosterQuantity) const;
    // The OriginalPrice of the first shop booster of that rarity and tier; 0 when none has them.
    int FindBoosterOriginalPrice(Units::Items::ItemRarity rarity, Units::Items::EquipmentTier tier) const;
};

inline void from_json(const nlohmann::json& j, BoosterCollectionAsset& a) {
    Platform::Json::RequireObject(j, "BoosterCollectionAsset");
    Platform::Json::Read(j, "LevelBoosters", a.LevelBoosters);
    Platform::Json::Read(j, "ShopBoosters", a.ShopBoosters);
    Platform::Json::Read(j, "StaticShopBoosters", a.StaticShopBoosters);
}

}  // namespace Corvane::Booster
