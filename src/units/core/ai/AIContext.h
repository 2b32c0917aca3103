#pragma once

#include <vector>

#include "units/core/ai/Actor.h"
#include "units/core/ai/Group.h"

namespace Corvane::Gameplay::Unit::AI {

// Every actor and group the brain walks (the target calculators' context is another, Skills::AIContext).
struct AIContext {
    std::vector<Actor> AllActors;
    std::vector<Group> AllGroups;
};

}  // namespace Corvane::Gameplay::Unit::AI
