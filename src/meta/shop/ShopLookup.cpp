/*
 * Finds a potion or boost by scanning the holder's list in order. Null means either that the list
 * is absent or that no entry has the id.
 */
#include "meta/shop/ShopLookup.h"

#include "meta/HolderAssetRows.h"

namespace Corvane::Shop {

const Potions::PotionAsset* ShopLookup::GetPotionById(const Utils::ConfigAssetHolder& holder, int id) {
    auto potions = holder.Get<Potions::Slots::Potions>();
    if (!potions) return nullptr;
    for (const auto& potion : *potions) {
        // The pointer refers to the list's own element, so it must not outlive that list.
        if (potion.Infos.Id == id) return &potion;
    }
    return nullptr;
}

const BoostAsset* ShopLookup::GetBoostById(const Utils::ConfigAssetHolder& holder, int id) {
    auto boosts = holder.Get<Slots::Boosts>();
    if (!boosts) return nullptr;
    for (const auto& boost : *boosts) {
        if (boost.Infos.Id == id) return &boost;
    }
    return nullptr;
}

}  // namespace Corvane::Shop
