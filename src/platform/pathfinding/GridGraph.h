#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/pathfinding/GridNode.h"

namespace Platform::Pathfinding {

// A flat grid of square cells, width along X and depth along Z, centred on `center`. Every cell is
// a node; a step goes to any of the eight neighbours, a diagonal one only when both cells beside it
// are walkable (a path never cuts a blocked corner).
class GridGraph {
public:
    static constexpr int StraightCost = 10;
    static constexpr int DiagonalCost = 14;
    static constexpr int MaxNodes = 1 << 22;

    // Throws std::invalid_argument for an empty or oversized grid, or a node size that is not a
    // positive finite number. Every node starts walkable.
    GridGraph(int graphIndex, int width, int depth, float nodeSize, Vector3 center);
    GridGraph(const GridGraph&) = delete;
    GridGraph& operator=(const GridGraph&) = delete;

    int GraphIndex() const { return graphIndex_; }
    int Width() const { return width_; }
    int Depth() const { return depth_; }
    float NodeSize() const { return nodeSize_; }
    const Vector3& Center() const { return center_; }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    // Nullptr outside the grid.
    const GridNode* GetNode(int x, int z) const;
    const GridNode& NodeByIndex(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    // The squared distance, height ignored, from the position to the grid's area: 0 on it.
    double SquaredDistanceOutside(Vector3 position) const;
    // The cell under the position (height ignored); nullptr outside the grid or for a non-finite position.
    const GridNode* NodeAt(Vector3 position) const;

    // False outside the grid.
    bool SetWalkable(int x, int z, bool walkable);
    void SetAllWalkable(bool walkable);
    bool IsWalkable(int x, int z) const;

    // The position moved onto the node's square, at the graph's height.
    Vector3 ClosestPointOnNode(const GridNode& node, Vector3 position) const;
    // The cell under the position, clamped onto the grid; false for a non-finite position.
    bool ClampedCell(Vector3 position, int& x, int& z) const;

    // Grows by one whenever a walkable flag changes, so that derived data knows to recompute.
    std::uint32_t Version() const { return version_; }

    // Calls visit(neighbour, cost) for every walkable neighbour reachable in one step, in a fixed
    // order: +X, +Z, -X, -Z, then the diagonals +X+Z, -X+Z, -X-Z, +X-Z.
    template <class Visit>
    void ForEachNeighbour(const GridNode& node, Visit&& visit) const {
        static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
        static constexpr int kDz[8] = {0, 1, 0, -1, 1, 1, -1, -1};
        bool open[4] = {};
        for (int i = 0; i < 4; ++i) {
            const GridNode* n = GetNode(node.x_ + kDx[i], node.z_ + kDz[i]);
            open[i] = n != nullptr && n->walkable_;
            if (open[i]) visit(*n, StraightCost);
        }
        for (int i = 4; i < 8; ++i) {
            // The two straight steps that flank this diagonal.
            const int a = i - 4;
            const int b = (i - 3) % 4;
            if (!open[a] || !open[b]) continue;
            const GridNode* n = GetNode(node.x_ + kDx[i], node.z_ + kDz[i]);
            if (n != nullptr && n->walkable_) visit(*n, DiagonalCost);
        }
    }

private:
    friend class PathFinder;
    GridNode& MutableNode(int index) { return nodes_[static_cast<std::size_t>(index)]; }

    int graphIndex_;
    int width_;
    int depth_;
    float nodeSize_;
    Vector3 center_;
    float minX_;
    float minZ_;
    std::uint32_t version_ = 0;
    std::vector<GridNode> nodes_;
};

}  // namespace Platform::Pathfinding
