#pragma once

#include <vector>

namespace Corvane::Units::Items {

// What the price rules read of a cage of the player-against-player shop: its id and its price terms.
// The cage catalogue belongs to that mode, which fills the table (Slots::ShopCagePrices) from its
// asset when the asset loads.
struct ShopCagePrice {
    int Id{};
    int HardCurrencyBasePrice{};
    float PriceGrowthByLeague{};
};

namespace Slots {
// The shop's cages in shop order.
struct ShopCagePrices {
    using Slot = std::vector<ShopCagePrice>;
};
}  // namespace Slots

}  // namespace Corvane::Units::Items
