#pragma once

#include "Road.h"

// The power-up and boss-for-hire tutorial, met as the power-up popup opens once level 5 is cleared,
// played by touch from the world map's first location: its throne (1105, the first whose loot power-up
// counts) chosen and played, the four
// power-ups bought with what the tutorial gave, the bonus, potion and lucky-charm steps read, the
// tutorial's next control into the boss-for-hire popup, its boss list read and its last step, whose
// finish ("finish_boss_for_hire_tutorial") confirms the popup; the level is won and the road goes
// back to the lair's hub.
class PowerUpTutorialRoad {
public:
    static void Add(Road& road);
};
