#pragma once

#include <functional>
#include <string>

#include "Road.h"

// A level's entry left before the level: the power-up popup a play press opened is held open (the
// autopilot would start the level), and, once `ready` holds, cancelled from its own cancel button, as
// a player who changes its mind would; the world map shows again. For a tutorial whose play press
// records it before the level begins, on a level the road's boss must not play.
class LevelEntryLeaving {
public:
    // From now until the popup is cancelled the autopilot leaves the power-up popup open.
    static void Hold();
    // Waits for the held popup and `ready`, cancels it and waits for it to close; `what` names the
    // level's entry in the log.
    static RoadStage Leave(Road& road, std::string what, std::function<bool()> ready, std::string readyText);
};
