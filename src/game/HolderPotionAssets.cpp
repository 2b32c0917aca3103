/*
 * Fetches the holder anew on each call and keeps no copy, so a lookup follows whichever holder is
 * current.
 */
#include "game/HolderPotionAssets.h"

#include "core/registry/Alias.h"
#include "meta/shop/ShopLookup.h"

namespace Corvane::Game {

const Potions::PotionAsset* HolderPotionAssets::PotionById(int id) const {
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    return holder != nullptr ? Shop::ShopLookup::GetPotionById(*holder, id) : nullptr;
}

}  // namespace Corvane::Game
