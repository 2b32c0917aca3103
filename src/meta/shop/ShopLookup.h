#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "meta/shop/BoostAsset.h"
#include "meta/shop/PotionAsset.h"

namespace Corvane::Shop {

// The shop lookups over the holder's potions and boosts: the first of the id, or nothing.
class ShopLookup {
public:
    static const Potions::PotionAsset* GetPotionById(const Utils::ConfigAssetHolder& holder, int id);
    static const BoostAsset* GetBoostById(const Utils::ConfigAssetHolder& holder, int id);
};

}  // namespace Corvane::Shop
