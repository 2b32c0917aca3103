#pragma once

#include "Road.h"

// The inventory tutorial, met on the lair's entry once the second level is cleared, played by touch:
// the lifted boss and inventory buttons, the frames' reading steps, the first cell's piece selected
// and dragged onto its equipment slot, a locked cell tapped and its price confirmed (the rubies
// given first), the three junk pieces sold from the selling button through the sale's popup, the hub
// and world map buttons, the second location's node and the map's play button, which records the
// tutorial ("finish_inventory_tutorial") as the location's level starts.
class InventoryTutorialRoad {
public:
    static void Add(Road& road);
};
