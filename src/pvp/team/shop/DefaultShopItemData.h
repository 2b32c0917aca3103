#pragma once

#include <string>

#include "player/helpers/CurrencyType.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"

namespace Corvane::Multiplayer {

// What one item of the mode's shop shows: its kind and catalogue id, its texts, picture, price,
// discount, quantity and VIP points.
struct DefaultShopItemData {
    ShopItemType ItemType = ShopItemType::OFFERS;
    int Id = 0;
    std::string NameKey;
    // A ready text for cages, a text key for offers; empty: no information button.
    std::string Description;
    std::string FeaturedKey;
    std::string ItemTextureName;
    std::string ItemTexturePath;
    Players::CurrencyType CurrencyType = Players::CurrencyType::None;
    float Price = 0.0f;
    float DiscountAmmount = 0.0f;
    int Quantity = 0;
    int VipPointQuantity = 0;
    // The store's price text of an item paid in money.
    std::string MoneyPriceText;
};

}  // namespace Corvane::Multiplayer
