/*
 * Lays out the grid's cells and converts between world positions and nodes. Nodes sit in one
 * row-major array, and lookups work from the grid's lower corner, minX_ and minZ_, which the
 * constructor derives from the centre. Changes to walkable flags raise the version.
 */
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace Platform::Pathfinding {

GridGraph::GridGraph(int graphIndex, int width, int depth, float nodeSize, Vector3 center)
    : graphIndex_(graphIndex), width_(width), depth_(depth), nodeSize_(nodeSize), center_(center) {
    // Widened before multiplying, since 100000 by 100000 would overflow an int.
    if (width < 1 || depth < 1 || static_cast<long long>(width) * depth > MaxNodes)
        throw std::invalid_argument("a grid graph needs between 1 and 4194304 nodes");
    // Written as a negated comparison so that NaN is rejected too.
    if (!(nodeSize > 0.0f) || !std::isfinite(nodeSize))
        throw std::invalid_argument("a grid graph needs a positive finite node size");
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        throw std::invalid_argument("a grid graph needs a finite centre");
    // Width 4, node size 2 and centre 10 give a lower edge of 6, with cell centres at 7, 9, 11 and
    // 13.
    minX_ = center.x - static_cast<float>(width) * nodeSize * 0.5f;
    minZ_ = center.z - static_cast<float>(depth) * nodeSize * 0.5f;
    nodes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            GridNode& n = nodes_[static_cast<std::size_t>(x + z * width)];
            n.graphIndex_ = graphIndex;
            n.x_ = x;
            n.z_ = z;
            // With width 4, the cell x 1, z 2 has index 9; GetNode relies on the same formula.
            n.index_ = x + z * width;
            n.position_ = Vector3(minX_ + (static_cast<float>(x) + 0.5f) * nodeSize, center.y,
                                  minZ_ + (static_cast<float>(z) + 0.5f) * nodeSize);
        }
    }
}

const GridNode* GridGraph::GetNode(int x, int z) const {
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return nullptr;
    return &nodes_[static_cast<std::size_t>(x + z * width_)];
}

const GridNode* GridGraph::NodeAt(Vector3 position) const {
    if (!std::isfinite(position.x) || !std::isfinite(position.z)) return nullptr;
    // With a lower edge of 6 and node size 2, x 9.9 falls in cell 1. In a grid 4 wide, x 14 gives
    // 4 and is outside: the upper edge belongs to no cell.
    const float fx = std::floor((position.x - minX_) / nodeSize_);
    const float fz = std::floor((position.z - minZ_) / nodeSize_);
    // Compared as floats, before the conversion, so a huge position cannot overflow an int.
    if (fx < 0.0f || fz < 0.0f || fx >= static_cast<float>(width_) || fz >= static_cast<float>(depth_)) return nullptr;
    return GetNode(Mathf::FloatToInt(fx), Mathf::FloatToInt(fz));
}

bool GridGraph::ClampedCell(Vector3 position, int& x, int& z) const {
    // On failure x and z are left untouched.
    if (!std::isfinite(position.x) || !std::isfinite(position.z)) return false;
    // Clamped while still a float: a far-off position must not overflow the integer conversion.
    const float fx = std::clamp(std::floor((position.x - minX_) / nodeSize_), 0.0f, static_cast<float>(width_ - 1));
    const float fz = std::clamp(std::floor((position.z - minZ_) / nodeSize_), 0.0f, static_cast<float>(depth_ - 1));
    x = Mathf::FloatToInt(fx);
    z = Mathf::FloatToInt(fz);
    return true;
}

double GridGraph::SquaredDistanceOutside(Vector3 position) const {
    const double maxX = static_cast<double>(minX_) + static_cast<double>(width_) * nodeSize_;
    const double maxZ = static_cast<double>(minZ_) + static_cast<double>(depth_) * nodeSize_;
    // At most one of the two differences is positive, so the result is the overshoot on that axis,
    // or 0 within the span. An overshoot of 3 along X and 4 along Z returns 25.
    const double ex = std::max({static_cast<double>(minX_) - position.x, 0.0, position.x - maxX});
    const double ez = std::max({static_cast<double>(minZ_) - position.z, 0.0, position.z - maxZ});
    return ex * ex + ez * ez;
}

bool GridGraph::SetWalkable(int x, int z, bool walkable) {
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return false;
    GridNode& n = nodes_[static_cast<std::size_t>(x + z * width_)];
    // Setting a flag to the value it already has leaves the version alone, so derived data stays
    // valid.
    if (n.walkable_ != walkable) {
        n.walkable_ = walkable;
        ++version_;
    }
    return true;
}

void GridGraph::SetAllWalkable(bool walkable) {
    for (GridNode& n : nodes_) n.walkable_ = walkable;
    // Grows once for the whole grid, even when no flag actually changed.
    ++version_;
}

bool GridGraph::IsWalkable(int x, int z) const {
    const GridNode* n = GetNode(x, z);
    return n != nullptr && n->walkable_;
}

Vector3 GridGraph::ClosestPointOnNode(const GridNode& node, Vector3 position) const {
    const float half = nodeSize_ * 0.5f;
    const Vector3& c = node.position_;
    // A non-finite coordinate falls back to the node's centre, because std::clamp would let NaN
    // through.
    const float px = std::isfinite(position.x) ? position.x : c.x;
    const float pz = std::isfinite(position.z) ? position.z : c.z;
    // Both edges are included. For a cell spanning 6 to 8, x 9 becomes 8, which NodeAt assigns to
    // the next cell.
    return Vector3(std::clamp(px, c.x - half, c.x + half), c.y, std::clamp(pz, c.z - half, c.z + half));
}

}  // namespace Platform::Pathfinding
