/*
 * Checks how PathFinder queues paths, spends its node budget frame by frame, and hands results
 * back through callbacks, claims and release handlers. A test configures a Path, passes it to
 * StartPath, and then drives the work with Step, FlushPaths or BlockUntilCalculated. The path
 * finder refers to the caller's Path objects while they wait, so several tests destroy, reset or
 * pool one side while the other still knows about it. Callbacks write into a shared log, which
 * gives the order of completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/LogSink.h"
#include "platform/pathfinding/PathFinder.h"
#include "support/EngineFixture.h"
#include "support/PathGrid.h"

using namespace Platform;
using namespace Platform::Pathfinding;
using TestSupport::AddDrawnGrid;
using TestSupport::Cell;

namespace {

class PathQueue : public TestSupport::EngineFixture {
protected:
    // The grid is 20 by 2: row 0 is an open corridor and row 1 is blocked at x = 10.
    void SetUp() override {
        EngineFixture::SetUp();
        finder.emplace();
        AddDrawnGrid(*finder, {"....................", "..........#........."});
    }
    void TearDown() override {
        // Paths local to a test body are already destroyed here, so the path finder usually goes
        // last; tests about the opposite order reset it themselves.
        finder.reset();
        EngineFixture::TearDown();
    }

    // Configures the path to record its completions in `log` under `name`.
    void Request(Path& path, std::string name, Vector3 from = Cell(0, 0), Vector3 to = Cell(19, 0)) {
        // The name is captured by value because the callback runs after Request has returned. A
        // trailing "!" marks a path that came back with an error.
        path.Configure(from, to, [this, name](Path& p) { log.push_back(name + (p.Error() ? "!" : "")); });
    }

    std::optional<PathFinder> finder;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(PathQueue, SearchesAFewNodesPerFrame) {
    // Six frames close 6 * 3 = 18 nodes, two short of the end, and the seventh closes the rest and
    // returns the path in that same frame.
    finder->MaxNodesPerFrame = 3;
    Path path;
    Request(path, "a");
    ASSERT_TRUE(finder->StartPath(path));
    EXPECT_EQ(path.State(), PathState::Queued);
    EXPECT_NE(path.PathId(), 0);
    EXPECT_EQ(finder->QueuedCount(), 1);

    // The straight run of 20 nodes closes 20 nodes: seven frames at three a frame.
    Step(6);
    EXPECT_EQ(path.State(), PathState::Searching);
    EXPECT_TRUE(log.empty());
    Step(1);
    EXPECT_EQ(path.State(), PathState::Returned);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(path.Nodes.size(), 20u);
    EXPECT_EQ(finder->QueuedCount(), 0);
    // Further frames must not call back a second time.
    Step(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PathQueue, ReturnsInQueueOrderAndOnDemand) {
    // With a budget of 0 a single frame completes all three requests, so it means no limit.
    finder->MaxNodesPerFrame = 0;
    Path a, b, c;
    Request(a, "a");
    Request(b, "b");
    Request(c, "c");
    finder->StartPath(a);
    finder->StartPath(b);
    // The second argument puts c ahead of the paths already waiting.
    finder->StartPath(c, true);
    EXPECT_TRUE(a.PathId() != b.PathId() && b.PathId() != c.PathId() && a.PathId() != c.PathId());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"}));

    // Asking for a path at once interrupts the search in progress, which then starts over.
    log.clear();
    finder->MaxNodesPerFrame = 2;
    Path long1, quick;
    Request(long1, "long");
    Request(quick, "quick", Cell(0, 1), Cell(2, 1));
    a.Reset();
    finder->StartPath(long1);
    Step();
    EXPECT_EQ(long1.State(), PathState::Searching);
    finder->StartPath(quick);
    // The long search is under way when this call is made. Its progress is dropped and it goes
    // back to Queued, but it keeps its place in the queue and needs no new StartPath.
    finder->BlockUntilCalculated(quick);
    EXPECT_EQ(log, std::vector<std::string>{"quick"});
    EXPECT_EQ(long1.State(), PathState::Queued);
    // Flushing finishes the queue without a frame and is not held back by the budget of 2.
    finder->FlushPaths();
    EXPECT_EQ(log, (std::vector<std::string>{"quick", "long"}));
    EXPECT_EQ(long1.Nodes.size(), 20u);
    finder->BlockUntilCalculated(long1);  // already returned: nothing happens
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PathQueue, FailedRequestsComeBackWithTheirError) {
    Path stopped, nowhere;
    Request(stopped, "stopped");
    Request(nowhere, "nowhere");
    nowhere.Constraint.GraphMask = 2u;  // no such graph
    finder->StartPath(stopped);
    finder->StartPath(nowhere);
    // Failing a queued path does not take it out of the queue or call back at once. It is returned
    // on the next frame, in its turn and without nodes.
    stopped.FailWithError("stopped by its unit");
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"stopped!", "nowhere!"}));
    EXPECT_EQ(stopped.ErrorLog(), "stopped by its unit");
    EXPECT_TRUE(stopped.Nodes.empty());
    EXPECT_FALSE(nowhere.ErrorLog().empty());
}

TEST_F(PathQueue, ClaimsDecideWhenThePathGoesBack) {
    int released = 0;
    int owner = 0;
    Path kept, dropped;
    kept.SetReleaseHandler([&](Path&) { ++released; });
    dropped.SetReleaseHandler([&](Path&) { ++released; });
    // StartPath adds the path finder's own claim, which is dropped after the callback. Here the
    // callback adds a second claim, so the count goes 1, 2, 1 and the path stays with its owner.
    // Without a callback it goes 1, 0, and reaching 0 runs the release handler.
    kept.Configure(Cell(0, 0), Cell(3, 0), [&](Path& p) { p.Claim(&owner); });
    dropped.Configure(Cell(0, 0), Cell(3, 0));

    finder->StartPath(kept);
    finder->StartPath(dropped);
    EXPECT_EQ(kept.ClaimCount(), 1);  // the path finder's own
    Step();
    EXPECT_EQ(released, 1);  // nobody kept the second one
    EXPECT_EQ(kept.ClaimCount(), 1);
    EXPECT_TRUE(kept.IsClaimedBy(&owner));

    kept.Claim(&owner);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "claimed twice"));
    EXPECT_EQ(kept.ClaimCount(), 1);
    int stranger = 0;
    // The error logged for the double claim has to be cleared, or the count below would include
    // it.
    LogSink::Clear();
    // The second argument silences the complaint about a release by someone who holds no claim;
    // the count is untouched either way.
    kept.Release(&stranger, true);
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
    kept.Release(&stranger);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "no claim"));
    kept.Release(&owner);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(kept.ClaimCount(), 0);
}

TEST_F(PathQueue, PoolHooksCleanAndGuardThePath) {
    Path path;
    path.PoolInstanceId = 7;
    int released = 0;
    path.SetReleaseHandler([&](Path&) { ++released; });
    Request(path, "p");
    finder->StartPath(path);
    EXPECT_FALSE(finder->StartPath(path));  // already queued
    finder->FlushPaths();
    EXPECT_EQ(released, 1);

    path.FailWithError("x");
    path.Pooled = true;
    // Entering the pool wipes the result and the error. The Pooled flag is set by the caller, and
    // while it is set StartPath refuses the path.
    path.EnterPool();
    EXPECT_TRUE(path.VectorPath.empty());
    EXPECT_FALSE(path.Error());
    EXPECT_FALSE(finder->StartPath(path));  // still in the pool
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "pooled"));

    // Handed out again: a fresh request, same pool identity and handler.
    path.Pooled = false;
    path.Reset();
    EXPECT_EQ(path.State(), PathState::Created);
    EXPECT_EQ(path.PathId(), 0);
    EXPECT_EQ(path.PoolInstanceId, 7);
    Request(path, "again", Cell(0, 0), Cell(1, 0));
    ASSERT_TRUE(finder->StartPath(path));

    // Given back to the pool while queued: it leaves the queue and never calls back.
    path.EnterPool();
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "pending"));
    EXPECT_EQ(finder->QueuedCount(), 0);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"p"});
    EXPECT_EQ(released, 1);
}

TEST_F(PathQueue, SurvivesPathsAndPathFindersGoingAway) {
    finder->MaxNodesPerFrame = 2;
    auto doomed = std::make_unique<Path>();
    auto searching = std::make_unique<Path>();
    Request(*searching, "searching");
    Request(*doomed, "doomed");
    finder->StartPath(*searching);
    finder->StartPath(*doomed);
    Step();
    // A path that is destroyed has to take itself out of the queue, whether its search has begun
    // or not. The 20 frames below would otherwise work on a dead object.
    searching.reset();  // destroyed mid-search
    doomed.reset();     // destroyed while queued
    EXPECT_EQ(finder->QueuedCount(), 0);
    Step(20);
    EXPECT_TRUE(log.empty());

    int released = 0;
    Path orphan;
    orphan.SetReleaseHandler([&](Path&) { ++released; });
    Request(orphan, "orphan");
    finder->StartPath(orphan);
    // Paths still queued come back as failed when their path finder is destroyed. The release
    // handler runs, but the completion callback does not.
    finder.reset();
    EXPECT_EQ(PathFinder::Active(), nullptr);
    EXPECT_EQ(orphan.State(), PathState::Returned);
    EXPECT_TRUE(orphan.Error());
    EXPECT_EQ(orphan.ClaimCount(), 0);
    EXPECT_EQ(released, 1) << "its last claim went with the path finder: it goes back to its owner";
    EXPECT_TRUE(log.empty());
    // A frame must still run after the path finder is gone, so nothing in the engine may keep
    // pointing to it.
    Step();
}

TEST_F(PathQueue, ACallbackMayRestartItsPath) {
    // Cells 0 to 5 close six nodes, which uses up the budget. The restarted request therefore
    // waits for the next frame instead of finishing in this one.
    finder->MaxNodesPerFrame = 6;  // exactly the first search
    Path path;
    int rounds = 0;
    path.Configure(Cell(0, 0), Cell(5, 0), [&](Path& p) {
        if (++rounds == 1) {
            // Copying the callback before Reset keeps it available for the new request, whatever
            // Reset does to the member.
            const auto callback = p.OnComplete;
            p.Reset();
            p.Configure(Cell(5, 0), Cell(0, 0), callback);
            finder->StartPath(p);
        }
    });
    finder->StartPath(path);
    Step();
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(path.State(), PathState::Queued);
    EXPECT_EQ(path.ClaimCount(), 1);  // the new request's claim survived the old one's release
    Step();
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(path.Nodes.front()->X(), 5);
    EXPECT_EQ(path.ClaimCount(), 0);
}

TEST_F(PathQueue, PathIdsSkipZeroWhenTheyWrap) {
    Path path;
    std::uint16_t last = 0;
    // Ids are 16 bits wide and 0 means none, so there are 65535 usable values. The 65536th request
    // comes round to 1 again. Flushing in each round returns the path before it is reset.
    for (int i = 0; i < 65536; ++i) {
        path.Reset();
        path.Configure(Cell(0, 0), Cell(0, 0));
        finder->StartPath(path);
        ASSERT_NE(path.PathId(), 0);
        last = path.PathId();
        finder->FlushPaths();
    }
    EXPECT_EQ(last, 1);
}

TEST_F(PathQueue, TheFirstPathFinderIsActive) {
    EXPECT_EQ(PathFinder::Active(), &*finder);
    {
        PathFinder second;
        EXPECT_EQ(PathFinder::Active(), &*finder);
        second.MakeActive();
        EXPECT_EQ(PathFinder::Active(), &second);
    }
    // Destroying the active path finder leaves none active; the older one does not take over by
    // itself.
    EXPECT_EQ(PathFinder::Active(), nullptr);
}
