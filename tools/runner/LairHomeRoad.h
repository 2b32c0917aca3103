#pragma once

#include "Road.h"

// What a player does on the lair's home screen and its top bar, by touch: opens the community chat
// from its notice (asked first, remembered), sends a feedback message (checked against what the
// server kept), reads the top bar's player, currencies and boss against the server's record, holds
// the lucky-charm count to read the countdown to the next refill, taps the refill button, and edits
// the boss area's lucky-charm chooser through its amount popup.
class LairHomeRoad {
public:
    // On the open home screen.
    static void Add(Road& road);
};
