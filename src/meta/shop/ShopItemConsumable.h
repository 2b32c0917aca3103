#pragma once

#include "meta/shop/ShopItemBase.h"

namespace Corvane::Shop {

// A consumable or boost entry of the consumables shop: a distinct type for its template.
class ShopItemConsumable : public ShopItemBase {};

}  // namespace Corvane::Shop
