#pragma once

#include "meta/shop/ShopItemBase.h"

namespace Corvane::GUI::Panels {

// A consumable or boost entry of the consumables shop: a distinct type for its template.
class ShopItemConsumable : public ShopItemBase {};

}  // namespace Corvane::GUI::Panels
