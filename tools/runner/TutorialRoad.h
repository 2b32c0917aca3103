#pragma once

#include "Road.h"

// The first level of a new player, played by touch as its instructions ask: the boss walked by floor
// taps onto each marked place in turn, then the training dummies tapped until every one is down, then
// the lever, until the cage has fallen and the bar asks for Heroic Leap, which is pressed on the bar,
// and the cage is tapped until it and its heroes are down; then the warrior and the priests that come
// to heal it, tapped in turn, Blood Thirst pressed on the bar once it asks; then the charge lever, the
// charge's place, Charge pressed and aimed by two floor taps, the cages tapped down, Bladestorm
// pressed and its wave tapped down, auto fight switched on by the tutorial's toggle until the boss
// falls, and the failure screen's release pressed.
class TutorialRoad {
public:
    // From the tutorial level playing with its warrior.
    static void AddFirstSteps(Road& road);
    // From the Blood Thirst wave's end to the failure screen's release.
    static void AddLastSteps(Road& road);
};
