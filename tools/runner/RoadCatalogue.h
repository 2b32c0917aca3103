#pragma once

#include <string>

#include "Road.h"

// The named roads of the runner: each road's own file builds it from the shared steps of
// `RoadScripts`, and this, above them all, picks one by its name.
class RoadCatalogue {
public:
    // Adds the stages of the script to the road and says where it ends. 'returning' plays a returning
    // player's first level to its rewards; 'level' is the same road, the name the runs on other
    // content (a test copy whose first level is short) use; 'replay' loses that level and replays it;
    // 'new' boots a new device.
    static void Build(const std::string& script, Road& road);
};
