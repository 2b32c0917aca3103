/*
 * Sorts the configured gold packs in place and finds single packs in that list, so a search by id
 * also sorts first.
 */
#include "meta/shop/GoldPackLookup.h"

#include <algorithm>

#include "items/ItemsConfig.h"
#include "meta/HolderAssetRows.h"

namespace Corvane::Shop {

std::vector<ShopGoldPackAsset>* GoldPackLookup::GetOrderedGoldPacks() {
    Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    if (holder == nullptr) return nullptr;
    auto packs = holder->Get<Slots::ShopGoldPack>();
    if (!packs) return nullptr;
    std::sort(packs->begin(), packs->end(), [](const ShopGoldPackAsset& a, const ShopGoldPackAsset& b) {
        return a.StorePosition < b.StorePosition;
    });
    return packs.get();
}

const ShopGoldPackAsset* GoldPackLookup::GetGoldPackById(int id) {
    const auto* packs = GetOrderedGoldPacks();
    if (packs == nullptr) return nullptr;
    for (const auto& pack : *packs) {
        // The result points into the holder's list, so a later sort or change of that list may put
        // another pack in its place.
        if (pack.Infos.Id == id) return &pack;
    }
    return nullptr;
}

}  // namespace Corvane::Shop
