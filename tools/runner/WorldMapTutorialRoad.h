#pragma once

#include "Road.h"

// The world-map tutorial a new player meets as its first boss enters the lair, played by touch as it
// asks: its greeting's next button, the lifted world map button, the first location's lifted node,
// the quest and loot steps' next buttons and the play step's; its finish records the tutorial on the
// server and starts the selected level.
class WorldMapTutorialRoad {
public:
    static void Add(Road& road);
};
