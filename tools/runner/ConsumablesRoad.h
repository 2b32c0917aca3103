#pragma once

#include "Road.h"

// The shop's consumables tab on a road, from the open shop: the tab lists the catalogue's potions
// and boosts, and the first potion goes through the checkout, raised to 2 and bought with rubies
// ("buy_potion"), checked against the player's potions and rubies afterwards. (The seeded player's
// rubies do not reach a boost after the boosters and the gold pack.)
class ConsumablesRoad {
public:
    static void Add(Road& road);
};
