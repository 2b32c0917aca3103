#pragma once

#include "Road.h"

// The shop booster tutorial, met on the lair's entry once level 5 is cleared, played by touch: the
// lifted shop button, the booster tab, the tutorial's purchase control (the gold it costs given
// first; "finish_shop_tutorial" records the tutorial and its chests are opened), the offers tab, the
// shop closed, the VIP screen and its three parts, the lair's back button, the world map button and
// the first location's node; the tutorial ends with the node selected.
class ShopTutorialRoad {
public:
    static void Add(Road& road);
};
