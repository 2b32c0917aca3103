#pragma once

#include "meta/shop/ShopItemBase.h"

namespace Corvane::GUI::Panels {

// A shop entry of its own component type, for the templates; it shows an entry as every entry does.
class ShopItemMineral : public ShopItemBase {};

}  // namespace Corvane::GUI::Panels
