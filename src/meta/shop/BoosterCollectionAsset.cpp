/*
 * Searches the catalogue's lists by id, builds weighted draws of level boosters and looks up a
 * price. The lookups scan linearly and hand out pointers into the vectors, so a result stays valid
 * only while its list is neither changed nor destroyed. The draw resolves its ids through the same
 * lookup.
 */
#include "meta/shop/BoosterCollectionAsset.h"

#include "core/util/CVRandom.h"
#include "core/util/TextFormat.h"
#include "player/helpers/BoosterUtil.h"

namespace Corvane::Booster {

namespace {

template <class T>
const T* FirstOf(const std::vector<T>& list, int id) {
    for (const T& booster : list) {
        if (booster.Infos.Id == id) return &booster;
    }
    return nullptr;
}

}  // namespace

std::string BaseBooster::ToString() const {
    return Util::TextFormat::Format("{0}, Id: {1}, Name: {2}, Description: {3}, Value: {4}",
                                    {ClassName(), std::to_string(Infos.Id), Infos.Name, Infos.GetDescription(),
                                     std::to_string(Infos.PriceHard)});
}

const LevelBooster* BoosterCollectionAsset::LevelBoosterById(int id) const { return FirstOf(LevelBoosters, id); }
const ShopBooster* BoosterCollectionAsset::ShopBoosterById(int id) const { return FirstOf(ShopBoosters, id); }
const StaticShopBooster* BoosterCollectionAsset::StaticShopBoosterById(int id) const {
    return FirstOf(StaticShopBoosters, id);
}

const BaseBooster* BoosterCollectionAsset::BoosterById(int id) const {
    const auto type = Players::BoosterUtil::GetTypeById(id);
    if (!type) return nullptr;
    // This test has to precede IsStatic, which is the broader one: a shop-static id would
    // otherwise be searched for among the level boosters.
    if (*type == POCO::BoosterType::ShopStatic) return StaticShopBoosterById(id);
    if (Players::BoosterUtil::IsStatic(id)) return LevelBoosterById(id);
    return ShopBoosterById(id);
}

std::vector<const LevelBooster*> BoosterCollectionAsset::GetLevelBoostersBasedOnChance(
    const std::vector<LootTableBooster>& lootTable, int boosterQuantity) const {
    std::vector<int> pool;
    for (const LootTableBooster& row : lootTable) {
        // Rows of booster 7 with chance 2 and booster 9 with chance 1 give the pool 7, 7, 9. A
        // chance of 0 or below adds nothing.
        for (int i = 0; i < row.Chance; ++i) pool.push_back(row.LevelBoosterId);
    }
    std::vector<const LevelBooster*> drawn;
    // Without this return, `last` would be -1 and the pool would be indexed while empty.
    if (pool.empty()) return drawn;
    auto& random = Gameplay::Wrappers::CVRandom::GlobalRandom();
    const int last = static_cast<int>(pool.size()) - 1;
    for (int i = 0; i < boosterQuantity; ++i) {
        const int position = random.RangeI(0, last);
        // An unknown id still uses up its draw, so the result can be shorter than
        // `boosterQuantity`.
        if (const LevelBooster* booster = LevelBoosterById(pool[static_cast<std::size_t>(position)])) {
            drawn.push_back(booster);
        }
    }
    return drawn;
}

int BoosterCollectionAsset::FindBoosterOriginalPrice(Units::Items::ItemRarity rarity,
                                                     Units::Items::EquipmentTier tier) const {
    for (const ShopBooster& booster : ShopBoosters) {
        if (booster.Rarity == rarity && booster.Tier == tier) return booster.OriginalPrice;
    }
    return 0;
}

}  // namespace Corvane::Booster
