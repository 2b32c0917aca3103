/*
 * Turns a text drawing into a grid graph: measures the rows, adds a graph of that size, then marks
 * each drawn cell.
 */
#include "support/PathGrid.h"

#include <algorithm>

namespace TestSupport {

Platform::Pathfinding::GridGraph& AddDrawnGrid(Platform::Pathfinding::PathFinder& finder,
                                               std::initializer_list<std::string_view> rows, Platform::Vector3 offset) {
    std::size_t width = 0;
    for (std::string_view row : rows) width = std::max(width, row.size());
    const int w = static_cast<int>(width);
    const int d = static_cast<int>(rows.size());
    // The position passed is the centre: 5 by 3 cells sit around (2.5, 0, 1.5) plus the offset.
    auto& graph = finder.AddGridGraph(w, d, 1.0f,
                                      offset + Platform::Vector3(static_cast<float>(w) * 0.5f, 0.0f,
                                                                 static_cast<float>(d) * 0.5f));
    int z = 0;
    for (std::string_view row : rows) {
        // Cells past the end of a short row stay as AddGridGraph made them.
        for (int x = 0; x < static_cast<int>(row.size()); ++x) graph.SetWalkable(x, z, row[static_cast<std::size_t>(x)] != '#');
        ++z;
    }
    return graph;
}

}  // namespace TestSupport
