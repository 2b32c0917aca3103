#pragma once

#include "Road.h"

// The playthroughs' tutorial a new player meets in the lair once the ninth level is cleared, played by
// touch as it asks: its greeting's next button, the lifted world map button, the map's next button,
// the lifted button of the first other playthrough in the map's strip and the last next button; its
// finish records the tutorial on the server, and the strip, now offering the playthroughs, takes the
// map back to the campaign before the road goes on from the lair's hub.
class PlaythroughTutorialRoad {
public:
    static void Add(Road& road);
};
