#pragma once

#include "Road.h"

// The play-again tutorial a new player meets at the lair's first quiet entry after the playthroughs'
// tutorial ran on the device (on this road, back from the raid tutorial's level), played by touch as
// it asks: its greeting's next button, the lifted world map button, the Wailing Caverns' node lifted
// once the map has made it (tapped from a second into its step, when the tutorial hears it), the
// quest's next button and the template's play control, whose press stores the tutorial's end on the
// device and starts the node's level.
class PlayAgainTutorialRoad {
public:
    static void Add(Road& road);
};
