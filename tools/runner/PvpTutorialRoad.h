#pragma once

#include "Road.h"

// The player-against-player mode's introduction, met in the lair once it is due, played by touch as
// it asks: its greetings' next buttons, the lifted mode button (which plays the scripted first match
// instead of opening the mode), the match fought to its end by the minions alone, and the closing
// step's next button; its finish records the tutorial on the server and opens the mode's lair.
class PvpTutorialRoad {
public:
    static void AddIntroduction(Road& road);
};
