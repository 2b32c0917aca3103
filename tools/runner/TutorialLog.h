#pragma once

#include <string>

#include "Road.h"

// Names in the road's log each interface tutorial the game's tutorial manager runs, as it starts
// (the manager begins loading its template) and as it finishes (the manager is idle again), whatever
// stage the road is on: a road of tutorials shows each one's start and finish even where no stage of
// its own looks at them.
class TutorialLog {
public:
    static void WatchOn(Road& road);
};
