#pragma once

#include <vector>

#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit::AI {

// A team's actors, by their ids.
struct Group {
    Teams Team{};
    std::vector<int> Actors;
};

}  // namespace Corvane::Gameplay::Unit::AI
