#pragma once

#include "Road.h"

// The first level of a new player, played by touch as its instructions ask: the boss walked by floor
// taps onto each marked place in turn, then the training dummies tapped until every one is down, then
// the lever, until the cage has fallen and the bar asks for Heroic Leap, which is pressed on the bar,
// and the cage is tapped until it and its heroes are down; then the warrior and the priests that come
// to heal it, tapped in turn, Blood Thirst pressed on the bar once it asks.
class TutorialRoad {
public:
    // From the tutorial level playing with its warrior.
    static void AddFirstSteps(Road& road);
};
