#pragma once

#include "Road.h"

// Brings the road's player to the lair tutorial of a campaign level: the development server's
// "api/dev/advance_player" adds the campaign's levels one a post until the level is among those
// cleared, the lair tutorials due below it that the road has not played are recorded (each named in
// the log), the player is loaded again as a boot loads it, and the lair is entered anew through boss
// selection, whose entry chooses the tutorial.
class LairTutorialLevels {
public:
    // `levelNumber` is the level's place in the campaign (1 its first).
    static void AdvanceTo(Road& road, int levelNumber);
};
