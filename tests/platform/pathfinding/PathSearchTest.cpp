/*
 * Checks the routes PathFinder produces and the connected areas it derives from walkability. Costs
 * come from the drawn or random grid: Search runs a path to its end and ChainCost adds up its
 * steps while checking that each one is legal. ReferenceCost finds the same number independently,
 * so the two can be compared on random mazes. The last test shows that spreading a search over
 * frames does not change the route.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/pathfinding/PathFinder.h"
#include "support/EngineFixture.h"
#include "support/PathGrid.h"

using namespace Platform;
using namespace Platform::Pathfinding;
using TestSupport::AddDrawnGrid;
using TestSupport::Cell;

namespace {

// No grid is added here. Tests that loop over cases call emplace again, which destroys the
// previous path finder and its graphs, so that Graph(0) belongs to the current case.
class PathSearch : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        finder.emplace();
    }
    void TearDown() override {
        finder.reset();
        EngineFixture::TearDown();
    }

    // Searches at once and checks the path is a chain of legal steps over walkable nodes.
    // Returns its cost, or -1 for a failed path.
    int Search(Path& path, Vector3 from, Vector3 to) {
        path.Configure(from, to);
        EXPECT_TRUE(finder->StartPath(path));
        // The search finishes inside this call, with no frame stepped and whatever the node
        // budget.
        finder->BlockUntilCalculated(path);
        EXPECT_EQ(path.State(), PathState::Returned);
        if (path.Error()) {
            EXPECT_TRUE(path.Nodes.empty());
            return -1;
        }
        return ChainCost(path);
    }

    // Needs at least one node, since it takes the graph from the first; Search returns earlier for
    // a failed path. Each later node is looked up by address among the neighbours of the one
    // before it. If it is not there, step stays -1 and the check fails. A single node costs 0.
    int ChainCost(const Path& path) {
        const GridGraph& g = *finder->Graph(path.Nodes.front()->GraphIndex());
        int cost = 0;
        for (std::size_t i = 0; i < path.Nodes.size(); ++i) {
            EXPECT_TRUE(path.Nodes[i]->Walkable());
            if (i == 0) continue;
            int step = -1;
            g.ForEachNeighbour(*path.Nodes[i - 1], [&](const GridNode& n, int c) {
                if (&n == path.Nodes[i]) step = c;
            });
            EXPECT_GT(step, 0) << "illegal step at " << i;
            cost += step;
        }
        return cost;
    }
    std::optional<PathFinder> finder;
};

// Cheapest cost by plain Dijkstra over the same steps, -1 when unreachable.
int ReferenceCost(const GridGraph& g, const GridNode& from, const GridNode& to) {
    // INT_MAX marks nodes not reached yet. They are skipped when the next node is picked, so no
    // step cost is added to INT_MAX and the sum cannot overflow.
    std::vector<int> dist(static_cast<std::size_t>(g.NodeCount()), INT_MAX);
    std::vector<bool> done(dist.size(), false);
    dist[static_cast<std::size_t>(from.Index())] = 0;
    while (true) {
        int best = -1;
        for (int i = 0; i < g.NodeCount(); ++i)
            if (!done[i] && dist[i] != INT_MAX && (best < 0 || dist[i] < dist[best])) best = i;
        // Nothing reached is left to expand, so the target lies in another region.
        if (best < 0) return -1;
        // Step costs are positive, so the cheapest open node can no longer be improved and its
        // distance is final. The linear scan for it is slow but simple, and fine for grids of
        // about a hundred nodes.
        if (best == to.Index()) return dist[best];
        done[best] = true;
        g.ForEachNeighbour(g.NodeByIndex(best), [&](const GridNode& n, int c) {
            if (dist[best] + c < dist[n.Index()]) dist[n.Index()] = dist[best] + c;
        });
    }
}

}  // namespace

TEST_F(PathSearch, AreasTellWhichNodesConnect) {
    // Each row asks whether (ax, az) connects to (bx, bz). In the fifth drawing the diagonal is
    // barred by the blocked (0, 1), yet the way through (1, 0) still joins the two cells.
    const struct {
        std::initializer_list<std::string_view> rows;
        int ax, az, bx, bz;
        bool possible;
    } cases[] = {
        {{"..#..", "..#.."}, 0, 0, 1, 1, true},
        {{"..#..", "..#.."}, 0, 0, 3, 0, false},
        {{"..#..", "..#.."}, 0, 0, 2, 0, false},  // blocked node
        {{".#", "#."}, 0, 0, 1, 1, false},        // only a cut corner joins them
        {{"..", "#."}, 0, 0, 1, 1, true},
        {{"....", ".##.", "...."}, 0, 1, 3, 1, true},
    };
    for (const auto& c : cases) {
        finder.emplace();
        const GridGraph& g = AddDrawnGrid(*finder, c.rows);
        EXPECT_EQ(finder->IsPathPossible(g.GetNode(c.ax, c.az), g.GetNode(c.bx, c.bz)), c.possible)
            << *c.rows.begin() << " (" << c.ax << "," << c.az << ")-(" << c.bx << "," << c.bz << ")";
    }
    EXPECT_FALSE(finder->IsPathPossible(nullptr, finder->Graph(0)->GetNode(0, 0)));
}

TEST_F(PathSearch, AreasFollowWalkabilityChangesAndNeverSpanGraphs) {
    GridGraph& g = AddDrawnGrid(*finder, {".#."});
    // g is used after this second graph is added, so adding a graph must not move the earlier
    // ones.
    const GridGraph& other = AddDrawnGrid(*finder, {"..."});
    // Asking before the change makes the path finder work out its areas once. The answer after
    // SetWalkable then shows that they are worked out anew.
    EXPECT_FALSE(finder->IsPathPossible(g.GetNode(0, 0), g.GetNode(2, 0)));
    g.SetWalkable(1, 0, true);
    EXPECT_TRUE(finder->IsPathPossible(g.GetNode(0, 0), g.GetNode(2, 0)));
    EXPECT_EQ(finder->AreaOf(*g.GetNode(0, 0)), finder->AreaOf(*g.GetNode(2, 0)));
    EXPECT_FALSE(finder->IsPathPossible(g.GetNode(0, 0), other.GetNode(0, 0)));
    g.SetWalkable(0, 0, false);
    // Area 0 stands for a blocked node and connects to nothing.
    EXPECT_EQ(finder->AreaOf(*g.GetNode(0, 0)), 0);
    EXPECT_FALSE(finder->IsPathPossible(g.GetNode(0, 0), g.GetNode(2, 0)));
}

TEST_F(PathSearch, FindsCheapestLegalPaths) {
    // A straight step costs 10 and a diagonal one 14, so "mixed" is 3 * 10 + 14 = 44. "Round a
    // wall" takes four steps right, two down and four back: ten straight steps and 11 nodes, as a
    // diagonal at the wall's end would cut its corner. "Start on a wall" begins at the nearest
    // walkable cell, (1, 0), leaving two steps.
    const struct {
        const char* name;
        std::initializer_list<std::string_view> rows;
        Vector3 from, to;
        int cost;  // -1: no path
        std::size_t nodes;
    } cases[] = {
        {"corridor", {"....."}, Cell(0, 0), Cell(4, 0), 40, 5},
        {"diagonal", {"....", "....", "....", "...."}, Cell(0, 0), Cell(3, 3), 42, 4},
        {"mixed", {".....", ".....", "....."}, Cell(0, 0), Cell(4, 1), 44, 5},
        {"round a wall", {".....", "####.", "....."}, Cell(0, 0), Cell(0, 2), 100, 11},
        {"walled off", {"..#.."}, Cell(0, 0), Cell(4, 0), -1, 0},
        {"cut corner only", {".#", "#."}, Cell(0, 0), Cell(1, 1), -1, 0},
        {"start on a wall", {"#..."}, Cell(0, 0), Cell(3, 0), 20, 3},
        {"same cell", {"..."}, {1.2f, 0, 0.3f}, {1.8f, 0, 0.6f}, 0, 1},
    };
    for (const auto& c : cases) {
        finder.emplace();
        AddDrawnGrid(*finder, c.rows);
        Path path;
        EXPECT_EQ(Search(path, c.from, c.to), c.cost) << c.name;
        EXPECT_EQ(path.Nodes.size(), c.nodes) << c.name;
        if (c.cost < 0) {
            EXPECT_FALSE(path.ErrorLog().empty()) << c.name;
            continue;
        }
        // Walk from the start point clamped onto the first node, through the centres of the nodes
        // in between, to the end point clamped onto the last node.
        const GridGraph& g = *finder->Graph(0);
        // A path within one cell has one node but still two points, its start and its end.
        ASSERT_EQ(path.VectorPath.size(), std::max<std::size_t>(2, c.nodes)) << c.name;
        EXPECT_EQ(path.VectorPath.front(), g.ClosestPointOnNode(*path.Nodes.front(), c.from)) << c.name;
        EXPECT_EQ(path.VectorPath.back(), g.ClosestPointOnNode(*path.Nodes.back(), c.to)) << c.name;
        for (std::size_t i = 1; i + 1 < c.nodes; ++i) EXPECT_EQ(path.VectorPath[i], path.Nodes[i]->Position());
    }
}

// Random mazes against a plain Dijkstra: same reachability, same cost.
TEST_F(PathSearch, MatchesAReferenceSearchOnRandomGrids) {
    // The generator's sequence is fixed by the C++ standard and used without a distribution, so
    // the same mazes appear on every platform. Changing the number or order of the draws changes
    // them all.
    std::mt19937 rng(1234);
    int reachable = 0;
    for (int round = 0; round < 40; ++round) {
        finder.emplace();
        // With this centre the lower corner is at the origin, so Cell(x, z) falls in node (x, z).
        GridGraph& g = finder->AddGridGraph(12, 9, 1.0f, {6, 0, 4.5f});
        for (int z = 0; z < 9; ++z)
            for (int x = 0; x < 12; ++x) g.SetWalkable(x, z, rng() % 100 >= 30);
        const int sx = static_cast<int>(rng() % 12), sz = static_cast<int>(rng() % 9);
        const int ex = static_cast<int>(rng() % 12), ez = static_cast<int>(rng() % 9);
        // Both ends are opened because a search moves a blocked end to the nearest walkable node,
        // while the reference search starts exactly where it is told.
        g.SetWalkable(sx, sz, true);
        g.SetWalkable(ex, ez, true);
        Path path;
        const int cost = Search(path, Cell(sx, sz), Cell(ex, ez));
        EXPECT_EQ(cost, ReferenceCost(g, *g.GetNode(sx, sz), *g.GetNode(ex, ez))) << "round " << round;
        EXPECT_EQ(cost >= 0, finder->IsPathPossible(g.GetNode(sx, sz), g.GetNode(ex, ez))) << "round " << round;
        reachable += cost >= 0 ? 1 : 0;
    }
    // The seed gives both outcomes.
    EXPECT_GT(reachable, 5);
    // Keeps the comparison meaningful: of 40 rounds, at least 6 must have a path and at least 6
    // must have none.
    EXPECT_LT(reachable, 35);
}

// Ties between equally cheap routes are settled the same way whatever the per-frame budget.
TEST_F(PathSearch, SameRouteWhateverTheFrameBudget) {
    const auto route = [](int budget) {
        std::optional<PathFinder> local;
        local.emplace();
        local->MaxNodesPerFrame = budget;
        AddDrawnGrid(*local, {"........", "..##....", "........", "....#...", "........"});
        Path path;
        path.Configure(Cell(0, 0), Cell(7, 4));
        local->StartPath(path);
        // The frame limit turns a search that does not finish into a failed comparison instead of
        // an endless loop.
        for (int i = 0; i < 100 && path.State() != PathState::Returned; ++i) Engine::Step(0.02f);
        std::string text;
        for (const GridNode* n : path.Nodes) text += std::to_string(n->X()) + "," + std::to_string(n->Z()) + " ";
        return text;
    };
    // The fixture's path finder is removed so that the one in the lambda is the only one alive
    // while frames run.
    finder.reset();
    const std::string once = route(0);
    EXPECT_FALSE(once.empty());
    EXPECT_EQ(route(1), once);
    EXPECT_EQ(route(3), once);
    // Repeating the first run shows that the searches in between left nothing behind that changes
    // the route.
    EXPECT_EQ(route(0), once);
}
