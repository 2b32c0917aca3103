/*
 * Tests MathUtils against a running engine: the curved flight it plays frame by frame, and its
 * position clamping and reachability queries on a path-finding graph. The flight tests drive time
 * by hand through Step, record the shares and positions that reach their callbacks, and check
 * these against the returned handle. The navigation tests first query with no path finder, then
 * build one from drawn grids. Both fixtures clear what outlives a test, which is the state held by
 * MathUtils and the path finder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/registry/ComponentEventUtil.h"
#include "core/util/MathUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/pathfinding/PathFinder.h"
#include "support/EngineFixture.h"
#include "support/PathGrid.h"

using Corvane::Utils::MathUtils;
using Platform::Vector3;

namespace {

class ArcAnimation : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        MathUtils::Release();
    }
    // The callbacks write here. Being fixture members, these vectors are still alive while
    // TearDown runs, which locals of a test body would not be.
    std::vector<float> shares;
    std::vector<Vector3> positions;
};

}  // namespace

// Started inside a frame, the first step already covers that frame's delta.
TEST_F(ArcAnimation, FliesThroughTheRaisedMidPointOnTheSharedHost) {
    Platform::GameObject* box = Platform::GameObject::Create("coin");
    box->GetTransform().SetPosition({0, 1, 0});
    // Gives the current frame a delta of 0.3 before the animation starts, so the share recorded
    // inside the call itself is 0.3 and not 0.
    Step(1, 0.3f);
    const auto handle = MathUtils::ArcAnimation(
        &box->GetTransform(), 2.0f, {4, 1, 0}, 1.0f,
        [&](float share) {
            shares.push_back(share);
            return share > 1.0f ? 1.0f : share;
        },
        [&](Vector3 p) { positions.push_back(p); }, false);
    EXPECT_TRUE(handle.IsRunning());
    ASSERT_EQ(shares.size(), 1u);
    // Three more steps give 0.6, 0.9 and 1.2. The share callback receives the raw 1.2, and its own
    // cap at 1 makes the last position the exact target.
    Step(3, 0.3f);
    ASSERT_EQ(shares.size(), 4u);
    const float expected[] = {0.3f, 0.6f, 0.9f, 1.2f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shares[i], expected[i], 1e-5f);
    EXPECT_EQ(positions.back(), Vector3(4, 1, 0));  // the curve's value at the end decides
    // The middle control point lies halfway between start and target, at (2, 1, 0), raised by the
    // 2.0 passed as height, hence (2, 3, 0).
    const Vector3 atShare = MathUtils::GetQuadraticCoordinates(0.6f, {0, 1, 0}, {2, 3, 0}, {4, 1, 0});
    EXPECT_NEAR(positions[1].y, atShare.y, 1e-5f);
    EXPECT_EQ(box->GetTransform().Position(), Vector3(0, 1, 0));  // only the setter moves things
    // Reaching the end does not finish the handle in the same step; one further step ends it
    // without calling back again.
    EXPECT_TRUE(handle.IsRunning());
    Step(1, 0.3f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(shares.size(), 4u);
}

TEST_F(ArcAnimation, FollowsTheChosenClockAndStopsThroughItsHandle) {
    Platform::GameObject* box = Platform::GameObject::Create("coin");
    Platform::Time::timeScale = 0.0f;
    Step(1, 0.25f);
    int scaledCalls = 0;
    const auto scaled = MathUtils::ArcAnimation(
        &box->GetTransform(), 1.0f, {1, 0, 0}, 1.0f, [](float s) { return s; },
        [&](Vector3 p) {
            ++scaledCalls;
            EXPECT_EQ(p, Vector3::zero);  // game time stands still
        },
        false);
    const auto unscaled = MathUtils::ArcAnimation(
        &box->GetTransform(), 1.0f, {1, 0, 0}, 1.0f, [&](float s) { shares.push_back(s); return s; },
        [](Vector3) {}, true);
    Step(3, 0.25f);
    // One call at the start and three steps make 0.25, 0.5, 0.75 and 1.0, while the scaled
    // animation stays at share 0.
    EXPECT_EQ(shares.size(), 4u);
    Step(1, 0.25f);
    EXPECT_FALSE(unscaled.IsRunning());
    EXPECT_TRUE(scaled.IsRunning());

    // With the time scale at 0 this animation would never reach its end, so it has to be stopped.
    // Its callback also refers to a local counter of this test.
    Corvane::Util::ComponentEventUtil::Stop(scaled);
    const int calls = scaledCalls;
    Step(2, 0.25f);
    EXPECT_EQ(scaledCalls, calls);
    EXPECT_FALSE(scaled.IsRunning());

    // No transform to start from: nothing runs.
    bool called = false;
    const auto none = MathUtils::ArcAnimation(nullptr, 1.0f, {}, 1.0f, nullptr, [&](Vector3) { called = true; }, false);
    EXPECT_TRUE(none.IsNone());
    Step();
    EXPECT_FALSE(called);
}

namespace {

class NavigationHelpers : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The path finder goes before the engine state is torn down, and the next test starts
        // without one.
        finder.reset();
        EngineFixture::TearDown();
    }
    std::optional<Platform::Pathfinding::PathFinder> finder;
};

}  // namespace

TEST_F(NavigationHelpers, ClampAndReachOnTheChosenGraph) {
    // Without a path finder nothing is moved and nothing is reachable.
    EXPECT_EQ(MathUtils::GetClampedPosition({7, 8, 9}, 0), Vector3(7, 8, 9));
    EXPECT_FALSE(MathUtils::IsReachable({0, 0, 0}, {0, 0, 0}, 0));

    finder.emplace();
    // Graphs are numbered in the order they are added: 0 has a wall from x 2 to 3, and 1 is open
    // throughout.
    TestSupport::AddDrawnGrid(*finder, {"..#.."});
    TestSupport::AddDrawnGrid(*finder, {"....."});
    const struct {
        Vector3 position;
        int graph;
        Vector3 clamped;
    } clampCases[] = {
        {{2.5f, 0, 0.5f}, 0, {2, 0, 0.5f}},  // off the wall, to the first of two equal cells
        {{2.5f, 0, 0.5f}, 1, {2.5f, 0, 0.5f}},
        {{2.5f, 0, 0.5f}, 33, {2.5f, 0, 0.5f}},  // wraps to graph 1
        {{10, 3, 7}, 1, {5, 0, 1}},
        {{2.5f, 4, 0.5f}, 5, {2.5f, 4, 0.5f}},  // no such graph: unchanged
    };
    for (const auto& c : clampCases)
        EXPECT_EQ(MathUtils::GetClampedPosition(c.position, c.graph), c.clamped) << c.graph;

    // The wall cuts graph 0 into two areas. A start at x 2.5 counts as the left one, so 0.5 can be
    // reached from there and 4.5 cannot.
    const struct {
        Vector3 from, to;
        int graph;
        bool reachable;
    } reachCases[] = {
        {{0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, 0, false},
        {{0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, 1, true},
        {{2.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, 0, true},  // from the wall's nearest walkable cell
        {{2.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, 0, false},
        {{0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, 5, false},
    };
    for (const auto& c : reachCases)
        EXPECT_EQ(MathUtils::IsReachable(c.from, c.to, c.graph), c.reachable) << c.from.x << "->" << c.to.x;

    // With no walkable cell left there is nothing to clamp to, so the position comes back as
    // given.
    finder->Graph(1)->SetAllWalkable(false);
    EXPECT_FALSE(MathUtils::IsReachable({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, 1));
    EXPECT_EQ(MathUtils::GetClampedPosition({9, 9, 9}, 1), Vector3(9, 9, 9));
}
