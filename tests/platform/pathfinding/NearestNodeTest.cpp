/*
 * Checks that PathFinder::GetNearest returns the closest node a constraint admits, together with
 * the query point clamped onto that node's cell. Grids are drawn from text with their lower corner
 * at the origin and cells of size 1, unless a centre is given. Most checks are table rows handed
 * to ExpectNearest; the last test compares the ring search with a plain scan of the whole grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/pathfinding/PathFinder.h"
#include "support/EngineFixture.h"
#include "support/PathGrid.h"

using namespace Platform;
using namespace Platform::Pathfinding;
using TestSupport::AddDrawnGrid;

namespace {

class NearestNode : public TestSupport::EngineFixture {
protected:
    // The path finder is created after the engine fixture is up and destroyed before it goes down,
    // which is why it sits in an optional.
    void SetUp() override {
        EngineFixture::SetUp();
        finder.emplace();
    }
    void TearDown() override {
        finder.reset();
        EngineFixture::TearDown();
    }
    std::optional<PathFinder> finder;
};

// When found is false, x, z and position are not looked at and may hold anything.
struct NearestCase {
    const char* name;
    Vector3 query;
    bool found;
    int x, z;
    Vector3 position;
};

void ExpectNearest(PathFinder& finder, const NearestNodeConstraint& c, const NearestCase& n) {
    const NearestNodeInfo info = finder.GetNearest(n.query, c);
    // A failed ASSERT leaves this helper only, so the null node is not dereferenced below and the
    // calling test goes on to its next case.
    ASSERT_EQ(info.Node != nullptr, n.found) << n.name;
    if (!n.found) return;
    EXPECT_EQ(info.Node->X(), n.x) << n.name;
    EXPECT_EQ(info.Node->Z(), n.z) << n.name;
    EXPECT_EQ(info.Position, n.position) << n.name;
}

}  // namespace

TEST_F(NearestNode, FindsTheClosestWalkableNodeAndClampsOntoIt) {
    AddDrawnGrid(*finder, {"....#",
                           ".####",
                           ".#..#"});
    // From (4.5, 0.5) on a blocked cell, cell (3, 0) covers x from 3 to 4, so the answer is its
    // edge point x = 4. From (2.5, 1.5) the cells (2, 0) and (2, 2) are both 0.5 away, at z = 1
    // and z = 2, and the lower row is taken. Returned points have the grid's height, whatever the
    // height of the query.
    const NearestCase cases[] = {
        {"on a walkable cell", {0.5f, 0, 0.5f}, true, 0, 0, {0.5f, 0, 0.5f}},
        {"on a blocked cell", {4.5f, 0, 0.5f}, true, 3, 0, {4, 0, 0.5f}},
        {"blocked, far side", {4.7f, 0, 2.5f}, true, 3, 2, {4, 0, 2.5f}},
        {"outside the grid", {-3, 0, 1.5f}, true, 0, 1, {0, 0, 1.5f}},
        {"far outside", {-1e30f, 0, 1e30f}, true, 0, 2, {0, 0, 3}},
        {"above the grid", {0.5f, 5, 0.5f}, true, 0, 0, {0.5f, 0, 0.5f}},
        {"equal distances: lower row first", {2.5f, 0, 1.5f}, true, 2, 0, {2.5f, 0, 1}},
        {"not a number", {std::nanf(""), 0, 0}, false, 0, 0, {}},
        {"infinite height", {0.5f, INFINITY, 0.5f}, false, 0, 0, {}},
    };
    for (const auto& c : cases) ExpectNearest(*finder, NearestNodeConstraint{}, c);

    // Walkability left unconstrained takes the cell itself.
    NearestNodeConstraint any;
    any.ConstrainWalkability = false;
    ExpectNearest(*finder, any, {"any node", {4.5f, 0, 0.5f}, true, 4, 0, {4.5f, 0, 0.5f}});
}

// A straight neighbour two rings out can beat a diagonal one ring out.
TEST_F(NearestNode, LooksPastTheFirstRingWhenCloserCellsMayLieBeyond) {
    // The query lies in cell (2, 2). From x = 2.99, cell (4, 2) begins 1.01 away, while the corner
    // (2, 2) of cell (1, 1) is sqrt(0.99² + 0.5²) = 1.11 away, so stopping at the first hit would
    // give the wrong node. From x = 2.5 the distances are 1.5 and 0.71, and ring one wins.
    AddDrawnGrid(*finder, {"#####",
                           "#.###",
                           "####.",
                           "#####",
                           "#####"});
    ExpectNearest(*finder, {}, {"ring two", {2.99f, 0, 2.5f}, true, 4, 2, {4, 0, 2.5f}});
    ExpectNearest(*finder, {}, {"ring one", {2.5f, 0, 2.5f}, true, 1, 1, {2, 0, 2}});
}

TEST_F(NearestNode, HonoursMasksAreasAndTheDistanceLimit) {
    // Both graphs cover the same ground, so the mask decides the answer: bit 0 stands for graph 0
    // and bit 1 for graph 1. From x = 0.2, graph 0 has a walkable cell underfoot, while graph 1
    // first offers x = 1, a distance of 0.8.
    AddDrawnGrid(*finder, {"..#.."});
    AddDrawnGrid(*finder, {"#.#.#"});
    const NearestCase graph0 = {"graph 0", {0.2f, 0, 0.5f}, true, 0, 0, {0.2f, 0, 0.5f}};
    const NearestCase graph1 = {"graph 1", {0.2f, 0, 0.5f}, true, 1, 0, {1, 0, 0.5f}};
    ExpectNearest(*finder, NearestNodeConstraint::WalkableOn(1u), graph0);
    ExpectNearest(*finder, NearestNodeConstraint::WalkableOn(2u), graph1);
    ExpectNearest(*finder, NearestNodeConstraint::WalkableOn(3u), graph0);
    EXPECT_EQ(finder->GetNearest({0.2f, 0, 0.5f}, NearestNodeConstraint::WalkableOn(0u)).Node, nullptr);
    EXPECT_EQ(finder->GetNearest({0.2f, 0, 0.5f}, NearestNodeConstraint::WalkableOn(4u)).Node, nullptr);
    // On an exact tie between graphs the lower one wins.
    const NearestNodeInfo tie = finder->GetNearest({1.5f, 0, 0.5f}, NearestNodeConstraint::WalkableOn(3u));
    // Cell (1, 0) is walkable in both graphs and contains the query, so both distances are 0.
    ASSERT_NE(tie.Node, nullptr);
    EXPECT_EQ(tie.Node->GraphIndex(), 0);

    // Restricted to the right-hand region of graph 0.
    NearestNodeConstraint region = NearestNodeConstraint::WalkableOn(1u);
    region.ConstrainArea = true;
    // The wall at x = 2 splits graph 0 in two. With the area taken from cell (4, 0), the nearer
    // left-hand cells are passed over and the answer is the edge at x = 3.
    region.Area = finder->AreaOf(*finder->Graph(0)->GetNode(4, 0));
    ExpectNearest(*finder, region, {"area", {0.2f, 0, 0.5f}, true, 3, 0, {3, 0, 0.5f}});

    // The distance to the corner (2, 1) is sqrt(0.5² + 0.5²) = 0.71 from z = 1.5, within the
    // limit, and sqrt(0.5² + 1.5²) = 1.58 from z = 2.5, beyond it.
    finder->MaxNearestNodeDistance = 1.0f;
    ExpectNearest(*finder, NearestNodeConstraint::WalkableOn(1u), {"near enough", {2.5f, 0, 1.5f}, true, 1, 0, {2, 0, 1}});
    ExpectNearest(*finder, NearestNodeConstraint::WalkableOn(1u), {"too far", {2.5f, 0, 2.5f}, false, 0, 0, {}});

    // Nothing walkable at all.
    finder->Graph(0)->SetAllWalkable(false);
    // The limit is lifted again so that blocked cells are the sole reason for finding nothing.
    finder->MaxNearestNodeDistance = INFINITY;
    ExpectNearest(*finder, NearestNodeConstraint::WalkableOn(1u), {"all blocked", {0, 0, 0}, false, 0, 0, {}});
}

// From off the grid, on every side and at its corners, near and far, the rings end early and still
// find the cell a scan of every walkable cell finds (no two cells tie from these points).
TEST_F(NearestNode, FromOffTheGridFindsTheCellAScanOfEveryWalkableCellFinds) {
    // The grid spans x from -7 to 0 and z from -6 to 0. Its whole border is blocked, so the cell
    // nearest to an outside query is not an answer and the search has to move inwards.
    GridGraph& graph = AddDrawnGrid(*finder, {"#######",
                                              "#..####",
                                              "###.###",
                                              "#####.#",
                                              "#.#####",
                                              "#######"},
                                    {-3.5f, 0, -3});
    const Vector3 queries[] = {{-20.3f, 0, 0.2f}, {30.1f, 0, -1.3f}, {0.4f, 0, -41.7f}, {-0.6f, 0, 37.2f}, {-15.2f, 0, -12.9f},
                               {19.4f, 0, 23.8f}, {-4.1f, 0, 2.6f},  {3.9f, 0, -3.2f},  {-2.7f, 2, 50.3f}};
    for (const Vector3& query : queries) {
        const GridNode* scanned = nullptr;
        double best = 0.0;
        for (int i = 0; i < graph.NodeCount(); ++i) {
            const GridNode& node = graph.NodeByIndex(i);
            if (!node.Walkable()) continue;
            const Vector3 on = graph.ClosestPointOnNode(node, query);
            const double d = static_cast<double>(Vector3::Distance(on, query));
            // The strict comparison keeps the first of equal cells. The node check below compares
            // addresses, so a new query point must not be equally far from two walkable cells.
            if (scanned == nullptr || d < best) {
                scanned = &node;
                best = d;
            }
        }
        ASSERT_NE(scanned, nullptr);
        const NearestNodeInfo found = finder->GetNearest(query, NearestNodeConstraint{});
        ASSERT_NE(found.Node, nullptr) << query.x << ", " << query.z;
        EXPECT_EQ(found.Node, scanned) << query.x << ", " << query.z << ": found " << found.Node->X() << "," << found.Node->Z() << ", scanned "
                                       << scanned->X() << "," << scanned->Z();
    }
}
