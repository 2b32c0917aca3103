#pragma once

#include "Road.h"

// The achievements screen on a road: from the lair's navigation bar to the screen, settled with its
// rows configured and faded in, logging what each shown row says; then back to the hub.
class AchievementsRoad {
public:
    static void Add(Road& road);
};
