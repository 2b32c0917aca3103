/*
 * Checks cell geometry, shape validation, the change counter and the neighbour rules of GridGraph.
 * The first three tests build a graph directly from its index, width, depth, node size and centre.
 * The neighbour test draws its grids into a PathFinder under the engine fixture, with row z and
 * column x of the text giving cell (x, z).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathFinder.h"
#include "support/EngineFixture.h"
#include "support/PathGrid.h"

using namespace Platform;
using namespace Platform::Pathfinding;

TEST(GridGraph, PlacesCellsAroundItsCentre) {
    // Four cells of size 2 around x = 10 span 6 to 14, and two around z = -4 span -6 to -2. Cell
    // (0, 0) is therefore centred on (7, -5), and cell (3, 1) has index 1 * 4 + 3 = 7.
    GridGraph g(3, 4, 2, 2.0f, {10, 3, -4});
    EXPECT_EQ(g.NodeCount(), 8);
    EXPECT_EQ(g.GetNode(0, 0)->Position(), Vector3(7, 3, -5));
    EXPECT_EQ(g.GetNode(3, 1)->Position(), Vector3(13, 3, -3));
    EXPECT_EQ(g.GetNode(3, 1)->Index(), 7);
    EXPECT_EQ(g.GetNode(3, 1)->GraphIndex(), 3);
    EXPECT_EQ(g.GetNode(4, 0), nullptr);
    EXPECT_EQ(g.GetNode(0, -1), nullptr);

    // Lower edges belong to the cell, upper edges to the next one.
    EXPECT_EQ(g.NodeAt({6, 0, -6}), g.GetNode(0, 0));
    // Height plays no part in the lookup: (13.99 - 6) / 2 = 3.995 and (-2.01 + 6) / 2 = 1.995
    // round down to cell (3, 1).
    EXPECT_EQ(g.NodeAt({13.99f, 100, -2.01f}), g.GetNode(3, 1));
    EXPECT_EQ(g.NodeAt({14, 0, -3}), nullptr);
    EXPECT_EQ(g.NodeAt({5.99f, 0, -5}), nullptr);
    EXPECT_EQ(g.NodeAt({std::nanf(""), 0, -5}), nullptr);

    EXPECT_EQ(g.ClosestPointOnNode(*g.GetNode(0, 0), {0, 9, 0}), Vector3(6, 3, -4));
    EXPECT_EQ(g.ClosestPointOnNode(*g.GetNode(0, 0), {6.5f, 9, -5.5f}), Vector3(6.5f, 3, -5.5f));

    int x = -1;
    int z = -1;
    // 1e30 does not fit an int, so clamping must come before the conversion to a cell number.
    // Infinity is refused rather than clamped.
    ASSERT_TRUE(g.ClampedCell({1e30f, 0, -1e30f}, x, z));
    EXPECT_EQ(std::make_pair(x, z), std::make_pair(3, 0));
    EXPECT_FALSE(g.ClampedCell({std::numeric_limits<float>::infinity(), 0, 0}, x, z));
}

TEST(GridGraph, RefusesBadShapes) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // The 4096 by 4096 entry has valid numbers one by one and must be refused for its size.
    const struct {
        int width, depth;
        float nodeSize;
        Vector3 center;
    } cases[] = {{0, 1, 1, {}},  {1, 0, 1, {}},   {1, 1, 0, {}},        {1, 1, -1, {}},
                 {1, 1, nan, {}}, {1, 1, inf, {}}, {4096, 4096, 1, {}}, {2, 2, 1, {nan, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_THROW(GridGraph(0, c.width, c.depth, c.nodeSize, c.center), std::invalid_argument) << c.width;
}

TEST(GridGraph, CountsOnlyRealChanges) {
    GridGraph g(0, 2, 2, 1.0f, {});
    const auto v0 = g.Version();
    EXPECT_TRUE(g.SetWalkable(1, 1, true));  // already walkable
    EXPECT_EQ(g.Version(), v0);
    EXPECT_TRUE(g.SetWalkable(1, 1, false));
    EXPECT_FALSE(g.IsWalkable(1, 1));
    EXPECT_NE(g.Version(), v0);
    EXPECT_FALSE(g.SetWalkable(2, 0, false));
    EXPECT_FALSE(g.IsWalkable(2, 0));
}

class GridNeighbours : public TestSupport::EngineFixture {};

// Diagonal steps need both flanking cells open.
TEST_F(GridNeighbours, NeverCutABlockedCorner) {
    // In the second drawing the blocked (2, 1) also takes away the diagonals (2, 0) and (2, 2). In
    // the fourth, two blocked corners take away nothing but themselves.
    const struct {
        std::initializer_list<std::string_view> rows;
        std::set<std::pair<int, int>> expected;  // neighbours of the centre cell (1, 1)
    } cases[] = {
        {{"...", "...", "..."}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {{"...", "..#", "..."}, {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}},
        {{".#.", "#.#", ".#."}, {}},
        {{"#..", "...", "..#"}, {{1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}}},
    };
    for (const auto& c : cases) {
        PathFinder finder;
        const GridGraph& g = TestSupport::AddDrawnGrid(finder, c.rows);
        std::set<std::pair<int, int>> seen;
        g.ForEachNeighbour(*g.GetNode(1, 1), [&](const GridNode& n, int cost) {
            seen.insert({n.X(), n.Z()});
            const bool diagonal = n.X() != 1 && n.Z() != 1;
            EXPECT_EQ(cost, diagonal ? GridGraph::DiagonalCost : GridGraph::StraightCost);
        });
        EXPECT_EQ(seen, c.expected) << *c.rows.begin() << "/" << *(c.rows.begin() + 1);
    }
}
