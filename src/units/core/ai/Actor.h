#pragma once

#include <vector>

#include "units/core/ai/ActionScript.h"

namespace Corvane::Gameplay::Unit::AI {

// A unit (by its entity id) and the scripts it may run.
struct Actor {
    int ID = 0;
    int EntityID = 0;
    int CurrentScriptID = 0;
    std::vector<ActionScript> Scripts;
};

}  // namespace Corvane::Gameplay::Unit::AI
