#pragma once

#include "platform/math/Vector3.h"

namespace Platform::Pathfinding {

class GridGraph;
class PathFinder;

// One cell of a grid graph. Nodes live as long as their graph and never move, so a pointer to one
// stays valid until the graph is dropped. Walkability is written through the graph (which counts
// the change); the area is the connected region the path finder last computed.
class GridNode {
public:
    int GraphIndex() const { return graphIndex_; }
    int X() const { return x_; }
    int Z() const { return z_; }
    // X + Z * width within the graph.
    int Index() const { return index_; }
    // The centre of the cell.
    const Vector3& Position() const { return position_; }
    bool Walkable() const { return walkable_; }
    // 0 for an unwalkable node; nodes that can reach each other share an area above 0.
    int Area() const { return area_; }

private:
    friend class GridGraph;
    friend class PathFinder;

    int graphIndex_ = 0;
    int x_ = 0;
    int z_ = 0;
    int index_ = 0;
    Vector3 position_;
    bool walkable_ = true;
    int area_ = 0;
};

}  // namespace Platform::Pathfinding
