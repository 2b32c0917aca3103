#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathFinder.h"

namespace TestSupport {

// A grid drawn as rows of text: row i is z = i, column j is x = j, '#' is blocked. Nodes are 1 unit
// wide with cell (x, z) covering [x, x+1] x [z, z+1] (plus the offset) at height 0.
Platform::Pathfinding::GridGraph& AddDrawnGrid(Platform::Pathfinding::PathFinder& finder,
                                               std::initializer_list<std::string_view> rows,
                                               Platform::Vector3 offset = {});

// The centre of cell (x, z) of a grid made by AddDrawnGrid without offset.
inline Platform::Vector3 Cell(int x, int z) { return {static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(z) + 0.5f}; }

}  // namespace TestSupport
