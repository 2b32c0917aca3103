#pragma once

#include "Road.h"

// The 'shop' road: a returning player wins the first level as the 'returning' road does and, back in
// the lair, opens the shop from the lair's top bar
// and its boosters tab, buys 3 of the ruby booster (one "buy_booster" for the three) and opens the
// chests the answer brings, the rubies lowered by the price the tab showed; then, still in the shop,
// buys a gold pack in the gold tab (GoldShopRoad), goes back to the lair hub, collects a finished
// daily quest and the day's login reward (DailyRoad) and opens the achievements screen before the
// hub again (AchievementsRoad). Build is a plain list of stages, so further stages slot in between.
class ShopRoad {
public:
    static void Build(Road& road);
    // Taps the chest popup's next button a few times a second until the popup has handed out every
    // chest and closed.
    static RoadStage OpenTheChests(Road& road);
};
