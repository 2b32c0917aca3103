#pragma once

#include "Road.h"

// The dynamic skill tutorial the ball level's start runs once on the device: the pitch stands still
// while its three steps are read by their next button (the kick's button lifted, the ball's arrow
// shown and hidden again), and its finish leaves the device's mark and lets the pitch play on.
class DynamicSkillTutorialRoad {
public:
    static void Add(Road& road);
};
