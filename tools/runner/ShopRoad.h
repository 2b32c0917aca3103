#pragma once

#include "Road.h"

// The 'shop' road: a returning player arrives in the lair, opens the shop from the lair's top bar
// and its boosters tab, buys 3 of the ruby booster (one "buy_booster" for the three), opens the
// chests the answer brings and goes back to the lair, the rubies lowered by the price the tab
// showed. Build is a plain list of stages, so further shop stages slot in between.
class ShopRoad {
public:
    static void Build(Road& road);
};
