#pragma once

#include "Road.h"

// The VIP screen on a road: from the lair's top bar to the screen, settled with one entry per tier
// of the programme, logging the player's tier and the way to the next; then back to the hub.
class VipRoad {
public:
    static void Add(Road& road);
};
