#pragma once

#include "Road.h"

// The gold tab of an open shop: the road switches to the tab that holds the gold shop, taps the first
// gold pack and confirms its price, and sees the player's gold grow by the pack's gold once the
// purchase's effect has ended (the shop's OnGoldBought).
class GoldShopRoad {
public:
    static void Add(Road& road);
};
