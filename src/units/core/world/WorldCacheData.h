#pragma once

#include <vector>

#include "units/core/world/WorldNode.h"

namespace Corvane::Gameplay::Unit::World {

// A level's parsed world grid cache.
struct WorldCacheData {
    int WorldSize = 0;
    int CellSize = 0;
    std::vector<WorldNode> Nodes;
};

}  // namespace Corvane::Gameplay::Unit::World
