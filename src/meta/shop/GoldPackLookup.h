#pragma once

#include <vector>

#include "meta/shop/ShopGoldPackAsset.h"

namespace Corvane::Shop {

// The holder's gold packs in shop order. The holder's own list is sorted in place by StorePosition
// on every call (equal positions in any order) and handed out; without a holder or packs, none.
class GoldPackLookup {
public:
    static std::vector<ShopGoldPackAsset>* GetOrderedGoldPacks();
    // The first pack of the sorted list with that id, or none.
    static const ShopGoldPackAsset* GetGoldPackById(int id);
};

}  // namespace Corvane::Shop
