#pragma once

#include "Road.h"

// The raid tutorial, met on the lair's entry once the fourth level is cleared, played by touch: the
// lifted world map button, the lifted node of the level to raid, the raid button, the confirmation's
// Raid (answered by the mock), the rewards' chests opened and collected, the next node and the play
// button, which records the tutorial and starts the selected level.
class RaidTutorialRoad {
public:
    static void Add(Road& road);
};
