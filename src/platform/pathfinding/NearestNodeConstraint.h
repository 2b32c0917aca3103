#pragma once

#include <cstdint>

#include "platform/pathfinding/GridNode.h"

namespace Platform::Pathfinding {

// Which nodes a nearest-node query may return. Graph i is searched when bit i of the mask is set.
struct NearestNodeConstraint {
    std::uint32_t GraphMask = 0xFFFFFFFFu;
    bool ConstrainWalkability = true;
    bool Walkable = true;
    bool ConstrainArea = false;
    int Area = 0;

    static NearestNodeConstraint WalkableOn(std::uint32_t graphMask) {
        NearestNodeConstraint c;
        c.GraphMask = graphMask;
        return c;
    }

    bool SearchesGraph(int graphIndex) const {
        return graphIndex >= 0 && graphIndex < 32 && (GraphMask & (1u << graphIndex)) != 0;
    }
    // Areas must be current when this is asked (the path finder sees to that).
    bool Suitable(const GridNode& node) const {
        if (ConstrainWalkability && node.Walkable() != Walkable) return false;
        if (ConstrainArea && node.Area() != Area) return false;
        return true;
    }
};

}  // namespace Platform::Pathfinding
