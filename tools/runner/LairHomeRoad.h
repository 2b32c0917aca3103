#pragma once

#include "Road.h"

// What a player does on the lair's home screen and its top bar, by touch: opens the community chat
// from its notice (asked first, remembered), sends a feedback message (checked against what the
// server kept), holds the lucky-charm count to read the countdown to the next refill, and taps the
// refill button.
class LairHomeRoad {
public:
    // On the open home screen.
    static void Add(Road& road);
};
