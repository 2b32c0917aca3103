#include "meta/shop/BoosterCollectionAsset.h"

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

const LevelBooster* BoosterCollectionAsset::LevelBoosterById(int id) const { return FirstOf(LevelBoosters, id); }
const ShopBooster* BoosterCollectionAsset::ShopBoosterById(int id) const { return FirstOf(ShopBoosters, id); }
const StaticShopBooster* BoosterCollectionAsset::StaticShopBoosterById(int id) const {
    return FirstOf(StaticShopBoosters, id);
}

const BaseBooster* BoosterCollectionAsset::BoosterById(int id) const {
    const auto type = Players::BoosterUtil::GetTypeById(id);
    if (!type) return nullptr;
    if (*type == POCO::BoosterType::ShopStatic) return StaticShopBoosterById(id);
    if (Players::BoosterUtil::IsStatic(id)) return LevelBoosterById(id);
    return ShopBoosterById(id);
}

}  // namespace Corvane::Booster
