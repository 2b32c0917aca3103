#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/log/LogSink.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathFinder.h"
#include "support/EngineFixture.h"
#include "support/MovementLevel.h"
#include "support/PathGrid.h"
#include "support/RecordingUnitPresentation.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/movement/TargetFollowerHelper.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Components::MovementComponent;
using Movement::MovementBehaviour;
using Movement::PathfindUtil;
using Platform::Vector3;
using TestSupport::Cell;
using TestSupport::WalkingUnit;
using MoveState = MovementComponent::MoveState;
using AccelerateState = MovementComponent::AccelerateState;

struct Counter {
    int calls = 0;
    void operator()() { ++calls; }
};

float FlatDistance(Vector3 a, Vector3 b) {
    a.y = b.y = 0.0f;
    return Vector3::Distance(a, b);
}

Vector3 Where(WalkingUnit& unit) { return unit.GetGameObject()->GetTransform().Position(); }

class MovementTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(21);
        // A wall across x = 5 with a gap at the top row.
        level = std::make_unique<TestSupport::MovementLevel>(std::initializer_list<std::string_view>{
            "..........",
            ".....#....",
            ".....#....",
            ".....#....",
            ".....#....",
            ".....#....",
            ".....#....",
            "..........",
        });
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // Frames until the unit stops moving (or the limit).
    int WalkUntilStopped(MovementComponent& movement, int limit = 1200) {
        int frames = 0;
        do {
            Step();
            ++frames;
        } while (MovementUtil::IsMoving(movement) && frames < limit);
        return frames;
    }

    std::unique_ptr<TestSupport::MovementLevel> level;
};

TEST_F(MovementTest, AUnitWalksItsPathAroundAWallByRootMotionAndGivesThePathBack) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    Counter reached;
    unit->Movement.OnReachTarget.Register(&reached);

    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    ASSERT_NE(unit->Movement.CalculatingPath, nullptr) << "the request is in flight";
    EXPECT_EQ(unit->Movement.CurrentPath, nullptr);
    EXPECT_EQ(PathfindUtil::PendingRequests(), 1);
    EXPECT_EQ(unit->Movement.CurrentMoveState, MoveState::Stopped) << "answered on a later frame, not at once";

    Step();
    EXPECT_EQ(unit->Movement.CalculatingPath, nullptr);
    ASSERT_NE(unit->Movement.CurrentPath, nullptr);
    EXPECT_TRUE(unit->Movement.CurrentPath->IsClaimedBy(&unit->Movement));
    EXPECT_TRUE(MovementUtil::IsMoving(unit->Movement));

    const Vector3 start = unit->GetGameObject()->GetTransform().Position();
    float lowestZ = start.z;
    for (int i = 0; i < 1200 && reached.calls == 0; ++i) {
        Step();
        lowestZ = std::min(lowestZ, unit->GetGameObject()->GetTransform().Position().z);
    }
    ASSERT_EQ(reached.calls, 1);
    const Vector3 end = unit->GetGameObject()->GetTransform().Position();
    EXPECT_LT(FlatDistance(end, Cell(8, 3)), 0.6f) << "it arrived";
    EXPECT_LT(lowestZ, 1.0f) << "through the gap at the bottom, not through the wall";
    EXPECT_GT(unit->Animation.Animator->GetFloat("MoveSpeed"), 0.0f) << "the animator was told to walk";
    EXPECT_EQ(unit->Movement.CurrentPath, nullptr);
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0) << "the finished path went back to the pool";

    // Arrival brakes: still moving until the speed is 0, then Stopped.
    EXPECT_TRUE(MovementUtil::IsMoving(unit->Movement));
    const int frames = WalkUntilStopped(unit->Movement);
    EXPECT_LE(frames, 20) << "a quarter second of braking and one frame more";
    EXPECT_EQ(unit->Movement.CurrentMoveSpeed, 0.0f);
    EXPECT_FLOAT_EQ(unit->Animation.Animator->GetFloat("AnimSpeed"), 1.0f);
}

TEST_F(MovementTest, AUnitFacingStraightAwayFromItsWaypointTurnsAndArrivesAtASlowTurningSpeed) {
    // A share of the turn below one half never moves a facing that points exactly away: the unit
    // would walk off for ever. Each speed here gives a share below one half at 60 frames a second.
    for (const auto& [column, turningSpeed] : {std::pair{1, 10.0f}, std::pair{3, 25.0f}}) {
        SCOPED_TRACE(turningSpeed);
        WalkingUnit* unit = WalkingUnit::Spawn(Cell(column, 6), 0.3f, turningSpeed);
        ASSERT_GT(unit->GetGameObject()->GetTransform().Forward().z, 0.99f) << "it starts facing +z, away from the target";
        Counter reached;
        unit->Movement.OnReachTarget.Register(&reached);
        MovementUtil::StartMovement(unit->Movement, Cell(column, 1));
        float farthestZ = unit->GetGameObject()->GetTransform().Position().z;
        for (int i = 0; i < 600 && reached.calls == 0; ++i) {
            Step();
            farthestZ = std::max(farthestZ, unit->GetGameObject()->GetTransform().Position().z);
        }
        EXPECT_EQ(reached.calls, 1);
        EXPECT_LT(FlatDistance(unit->GetGameObject()->GetTransform().Position(), Cell(column, 1)), 0.6f);
        EXPECT_LT(farthestZ, Cell(column, 6).z + 1.5f) << "it turned rather than walking away";
    }
}

TEST_F(MovementTest, GoToPositionAnswersAtOnceWhereNoWalkIsNeededOrPossible) {
    struct Row {
        MovementBehaviour behaviour;
        Vector3 target;
        int reachedAtOnce;
        bool requested;
    };
    const Row rows[] = {
        {MovementBehaviour::RootMotion, Cell(2, 3) + Vector3(0.1f, 0.0f, 0.0f), 1, false},  // within the minimum distance
        {MovementBehaviour::RootMotion, Cell(8, 3), 0, true},
        {MovementBehaviour::Translate, Cell(8, 3), 0, true},
        {MovementBehaviour::Stationary, Cell(8, 3), 1, false},  // cannot walk: told at once
        {MovementBehaviour::Ball, Cell(8, 3), 0, false},        // moved by its own controller: nothing
    };
    for (const Row& row : rows) {
        WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
        MovementUtil::ChangeBehaviour(unit->Movement, row.behaviour);
        Counter reached;
        unit->Movement.OnReachTarget.Register(&reached);
        Movement::MovementManager::GoToPosition(unit->Movement, row.target);
        EXPECT_EQ(reached.calls, row.reachedAtOnce) << static_cast<int>(row.behaviour);
        EXPECT_EQ(unit->Movement.CalculatingPath != nullptr, row.requested) << static_cast<int>(row.behaviour);
        MovementUtil::ReleaseMovementComponent(unit->Movement);
        unit->Movement.OnReachTarget.Clear();
    }
    EXPECT_EQ(PathfindUtil::PendingRequests(), 0);
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0) << "a released unit's request is returned and recycled at once";
}

TEST_F(MovementTest, ANewRequestOrAStopCancelsTheOneInFlightAndItsAnswerIsIgnored) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    Platform::Pathfinding::Path* first = unit->Movement.CalculatingPath;
    MovementUtil::StartMovement(unit->Movement, Cell(2, 0));
    Platform::Pathfinding::Path* second = unit->Movement.CalculatingPath;
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->Error()) << "the first request was failed";
    Step();
    ASSERT_EQ(unit->Movement.CurrentPath, second);
    EXPECT_EQ(PathfindUtil::PathsInUse(), 1) << "only the walked path is out of the pool";

    Step(5);
    ASSERT_GT(unit->Movement.CurrentMoveSpeed, 0.0f);
    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    MovementUtil::StopMovement(unit->Movement);
    EXPECT_EQ(unit->Movement.CurrentPath, nullptr);
    EXPECT_EQ(unit->Movement.CalculatingPath, nullptr);
    EXPECT_EQ(unit->Movement.CurrentMoveState, MoveState::Stopped);
    EXPECT_EQ(unit->Movement.CurrentAccelerateState, AccelerateState::Breaking) << "walking: it brakes";
    Step();
    EXPECT_EQ(unit->Movement.CurrentPath, nullptr) << "the stopped request's answer never reaches the unit";
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0);

    WalkingUnit* resting = WalkingUnit::Spawn(Cell(2, 5));
    MovementUtil::StopMovement(resting->Movement);
    EXPECT_FALSE(MovementUtil::IsMoving(resting->Movement)) << "at rest: stopped at once, nothing to brake";
}

TEST_F(MovementTest, AFailedPathStopsTheWaitingUnitAndIsRecycled) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    unit->Movement.CalculatingPath->FailWithError("no route");  // as the library reports a failed search
    Step();
    EXPECT_EQ(unit->Movement.CalculatingPath, nullptr) << "not left waiting for ever";
    EXPECT_FALSE(MovementUtil::IsMoving(unit->Movement));
    EXPECT_EQ(PathfindUtil::PendingRequests(), 0);
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0);
}

TEST_F(MovementTest, AUnitDestroyedWhileItsPathIsInFlightIsNeverReached) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    WalkingUnit* walking = WalkingUnit::Spawn(Cell(2, 4));
    MovementUtil::StartMovement(walking->Movement, Cell(8, 4));
    Step();
    MovementUtil::StartMovement(walking->Movement, Cell(8, 5));  // holds one path, awaits another
    Platform::Object::Destroy(unit->GetGameObject());
    Platform::Object::Destroy(walking->GetGameObject());
    Step(5);  // under the sanitizer: an answer reaching a freed component would be caught
    EXPECT_EQ(Movement::MovementManager::Count(), 0);
    EXPECT_EQ(PathfindUtil::PendingRequests(), 0);
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0);
}

TEST_F(MovementTest, ReleasingThePathRequestsTakesEveryPathBackFromItsHolders) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    Step();
    MovementUtil::StartMovement(unit->Movement, Cell(8, 5));
    PathfindUtil::Release();
    EXPECT_EQ(unit->Movement.CurrentPath, nullptr);
    EXPECT_EQ(unit->Movement.CalculatingPath, nullptr);
    Step(2);
    PathfindUtil::Setup();  // the level's tear-down releases it again
}

// The service keeps its units holding paths in a list each unit knows its place in: units that hand
// their paths back in any order, one destroyed meanwhile, must leave nobody behind for the release
// to reach (under the sanitizer, a destroyed unit reached there is caught).
TEST_F(MovementTest, UnitsHandingTheirPathsBackInAnyOrderLeaveNoneForTheReleaseToReach) {
    std::vector<WalkingUnit*> units;
    for (int row = 0; row < 5; ++row) {
        units.push_back(WalkingUnit::Spawn(Cell(2, row)));
        MovementUtil::StartMovement(units.back()->Movement, Cell(8, row));
    }
    Step();
    for (WalkingUnit* unit : units) ASSERT_NE(unit->Movement.CurrentPath, nullptr) << "every unit walks its own path";
    ASSERT_EQ(PathfindUtil::PathsInUse(), 5);
    MovementUtil::StopMovement(units[1]->Movement);
    MovementUtil::StopMovement(units[0]->Movement);
    MovementUtil::StartMovement(units[0]->Movement, Cell(8, 6));  // holds again, in a new place
    Platform::Object::Destroy(units[4]->GetGameObject());
    Platform::Object::Destroy(units[2]->GetGameObject());
    Step();
    EXPECT_EQ(PathfindUtil::PathsInUse(), 2) << "unit 0's new path and unit 3's";
    EXPECT_NE(units[0]->Movement.CurrentPath, nullptr);
    EXPECT_EQ(units[1]->Movement.CurrentPath, nullptr);
    PathfindUtil::Release();
    EXPECT_EQ(units[0]->Movement.CurrentPath, nullptr);
    EXPECT_EQ(units[3]->Movement.CurrentPath, nullptr);
    PathfindUtil::Setup();
    MovementUtil::StartMovement(units[3]->Movement, Cell(8, 3));
    Step();
    EXPECT_NE(units[3]->Movement.CurrentPath, nullptr) << "a unit forgotten by the release takes a path of the next service";
    EXPECT_EQ(PathfindUtil::PathsInUse(), 1);
}

// A request stopped in the frame the level goes is still with the path finder: it comes back to its
// pool before the pool goes, and nothing reaches the next pool (under the sanitizer, a lost path leaks).
TEST_F(MovementTest, ARequestStoppedJustBeforeTheReleaseComesBackToItsOwnPool) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    MovementUtil::StartMovement(unit->Movement, Cell(8, 3));
    MovementUtil::StopMovement(unit->Movement);
    ASSERT_EQ(PathfindUtil::PathsInUse(), 1) << "the finder still holds the stopped request";
    Platform::LogSink::Clear();
    PathfindUtil::Release();
    PathfindUtil::Setup();
    Step(2);
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0);
    EXPECT_FALSE(Platform::LogSink::Contains("CVPool.FreeInstance")) << "no path is handed to a pool it did not come from";
}

// A level left mid-fight may take its walking grid down before the path requests: paths still
// waiting for their answer then go back to their pool all the same (under the sanitizer with leak
// detection, a path left out of its pool leaks), and the release reaches nothing freed.
TEST_F(MovementTest, PathsPendingWhenTheWalkingGridGoesFirstComeBackToTheirPool) {
    auto grid = std::make_unique<Platform::Pathfinding::PathFinder>();
    TestSupport::AddDrawnGrid(*grid, {"..........", "..........", ".........."});
    grid->MakeActive();
    grid->MaxNodesPerFrame = 1;  // the answers stay pending
    std::vector<WalkingUnit*> units;
    for (int row = 0; row < 3; ++row) {
        units.push_back(WalkingUnit::Spawn(Cell(1, row)));
        MovementUtil::StartMovement(units.back()->Movement, Cell(8, row));
    }
    Step();
    ASSERT_EQ(PathfindUtil::PendingRequests(), 3);
    ASSERT_EQ(PathfindUtil::PathsInUse(), 3);
    grid.reset();
    EXPECT_EQ(PathfindUtil::PathsInUse(), 0) << "every pending path is back in its pool";
    PathfindUtil::Release();
    for (WalkingUnit* unit : units) EXPECT_EQ(unit->Movement.CalculatingPath, nullptr);
    level->Finder().MakeActive();
    PathfindUtil::Setup();  // the level's tear-down releases it again
    MovementUtil::StartMovement(units[0]->Movement, Cell(8, 0));
    Step();
    EXPECT_NE(units[0]->Movement.CurrentPath, nullptr) << "the next service hands out paths again";
}

TEST_F(MovementTest, NearestWalkablePointAndStraightLineReach) {
    // A target inside the wall is moved to the nearest walkable point before the request.
    const Vector3 inWall = Cell(5, 3);
    const Vector3 nearest = PathfindUtil::GetNearstPosition(inWall);
    EXPECT_NEAR(FlatDistance(nearest, inWall), 0.5f, 1e-4f);

    struct Row {
        Vector3 start;
        Vector3 direction;
        float length;
        Vector3 expected;
        float tolerance;
    };
    const Row rows[] = {
        {Cell(1, 3), {1, 0, 0}, 0.5f, Cell(1, 3), 0.0f},         // below 1: the start unchanged
        {Cell(0, 0), {1, 0, 0}, 8.0f, Cell(0, 0) + Vector3(7.2f, 0, 0), 0.21f},  // clear: within 1 of the end
        // A wall 1 unit thick is never more than 1 unit from walkable ground: passed through.
        {Cell(1, 3), {1, 0, 0}, 8.0f, Cell(1, 3) + Vector3(7.2f, 0, 0), 0.21f},
        // Off the edge of the ground at x = 10: stops at the last point within 1 unit of it.
        {Cell(6, 3), {1, 0, 0}, 10.0f, {10.9f, 0.0f, 3.5f}, 0.21f},
    };
    for (const Row& row : rows) {
        const Vector3 got = PathfindUtil::GetMaxPointAtStraightLine(row.start, row.direction, row.length);
        EXPECT_NEAR(got.x, row.expected.x, row.tolerance + 1e-4f) << row.length;
        EXPECT_NEAR(got.z, row.expected.z, 1e-4f);
    }
}

TEST_F(MovementTest, AWidenedPassThroughRunsOffTheGroundUntilTheNextSetUp) {
    // The scripted first level widens it to 100000 while Charge is aimed, so the Charge crosses
    // whatever lies between; normal play keeps 1.0.
    EXPECT_FLOAT_EQ(PathfindUtil::MaxPassThroughObjects(), 1.0f);
    PathfindUtil::SetMaxPassThroughObjects(100000.0f);
    const Vector3 start = Cell(6, 3);
    const Vector3 widened = PathfindUtil::GetMaxPointAtStraightLine(start, {1, 0, 0}, 10.0f);
    // Off the ground's edge at x = 10 it goes on to within one step of the end.
    EXPECT_NEAR(widened.x, start.x + 9.2f, 0.21f);

    PathfindUtil::Setup();
    EXPECT_FLOAT_EQ(PathfindUtil::MaxPassThroughObjects(), 1.0f);
    EXPECT_NEAR(PathfindUtil::GetMaxPointAtStraightLine(start, {1, 0, 0}, 10.0f).x, 10.9f, 0.21f);
}

// Knockback: (d + height) / 22 / multiplier seconds, d = distance x r, r drawn in [0.8, 1.2).
TEST_F(MovementTest, KnockbackDurationsFollowTheWorkedExamples) {
    struct Row {
        float distance;
        float height;
        float multiplier;
    };
    const Row rows[] = {{10.0f, 2.0f, 1.0f}, {10.0f, 2.0f, 2.0f}, {4.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}};
    for (const Row& row : rows) {
        WalkingUnit* unit = WalkingUnit::Spawn(Cell(4, 3));
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(5);
        Corvane::Gameplay::Wrappers::CVRandom same(5);
        const float r = same.RangeF(0.8f, 1.2f);
        ASSERT_GE(r, 0.8f);
        ASSERT_LT(r, 1.2f);
        const float duration =
            MovementUtil::StartKnockbackCustomVelocity(unit->Movement, row.distance, Cell(8, 3), row.height, row.multiplier);
        EXPECT_NEAR(duration, (r * row.distance + row.height) / 22.0f / row.multiplier, 1e-5f) << row.distance << " " << row.multiplier;
        EXPECT_TRUE(StatusUtil::HasStatus(unit->Status, EntityStatus::Knockbacking));
        Platform::Object::Destroy(unit->GetGameObject());
        Step();
    }
    // The worked example: distance 10, height 2 lasts between 10/22 and 14/22 s; twice as fast, half.
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(4, 3));
    const float once = MovementUtil::StartKnockback(unit->Movement, 10.0f, Cell(8, 3), 2.0f);
    EXPECT_GE(once, 10.0f / 22.0f);
    EXPECT_LT(once, 14.0f / 22.0f);
}

TEST_F(MovementTest, AKnockedBackUnitFliesAnArcAwayAndLandsOnWalkableGround) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(3, 3));
    const float duration = MovementUtil::StartKnockback(unit->Movement, 2.0f, Cell(4, 3), 1.0f);
    const Vector3 landing = unit->Movement.KnockbackInstance.FinalPosition;
    EXPECT_LT(landing.x, Cell(3, 3).x) << "away from the source";
    float highest = 0.0f;
    const int frames = Platform::Mathf::CeilToInt(duration * 60.0f) + 2;
    for (int i = 0; i < frames; ++i) {
        Step();
        highest = std::max(highest, unit->GetGameObject()->GetTransform().Position().y);
    }
    EXPECT_GT(highest, 0.3f) << "on an arc";
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Status, EntityStatus::Knockbacking));
    EXPECT_LT(Vector3::Distance(unit->GetGameObject()->GetTransform().Position(), landing), 1e-4f);

    // A source on the unit itself: the direction is the zero vector, so the unit lands where it stood,
    // whichever way it faces.
    WalkingUnit* other = WalkingUnit::Spawn(Cell(3, 5));
    other->GetGameObject()->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing +X
    MovementUtil::StartKnockback(other->Movement, 2.0f, Cell(3, 5), 0.0f);
    const Vector3 pushed = other->Movement.KnockbackInstance.FinalPosition;
    EXPECT_LT(Vector3::Distance(pushed, Cell(3, 5)), 1e-3f) << "not pushed in any direction";
    EXPECT_TRUE(StatusUtil::HasStatus(other->Status, EntityStatus::Knockbacking)) << "still a knockback, in place";

    // Off the grid: snapped back onto walkable ground.
    WalkingUnit* edge = WalkingUnit::Spawn(Cell(0, 3));
    MovementUtil::StartKnockback(edge->Movement, 5.0f, Cell(1, 3), 0.0f);
    EXPECT_GE(edge->Movement.KnockbackInstance.FinalPosition.x, 0.0f);
}

// Throw: (2h + distance) x 0.017 s; a clear line lands at the target, a blocked one 1 unit short of
// the first obstacle.
TEST_F(MovementTest, ThrowsLandAtTheTargetOrOneUnitShortOfAnObstacle) {
    struct Row {
        Vector3 from;
        float height;
        Vector3 target;
        Vector3 landing;
        float duration;
    };
    const Row rows[] = {
        {{0.5f, 0.0f, 7.5f}, 3.0f, {9.5f, 0.0f, 7.5f}, {9.5f, 0.0f, 7.5f}, 0.0f},  // clear over 9
        {{0.5f, 0.0f, 3.5f}, 2.0f, {9.5f, 0.0f, 3.5f}, {4.0f, 0.0f, 3.5f}, 0.0f},  // the wall starts at x = 5
        {{2.5f, 0.0f, 3.5f}, 0.0f, {2.5f, 0.0f, 3.5f}, {2.5f, 0.0f, 3.5f}, 0.0f},  // onto its own spot
    };
    for (const Row& row : rows) {
        WalkingUnit* unit = WalkingUnit::Spawn(row.from + Vector3(0.0f, row.height, 0.0f));
        const float duration = MovementUtil::StartThrow(unit->Movement, row.target);
        const Vector3 landing = unit->Movement.LerpInstance.FinalPosition;
        EXPECT_NEAR(landing.x, row.landing.x, 0.21f) << row.target.x;
        EXPECT_NEAR(landing.z, row.landing.z, 1e-4f);
        EXPECT_EQ(landing.y, 0.0f);
        EXPECT_NEAR(duration, (2.0f * row.height + FlatDistance(row.from, landing)) * 0.017f, 1e-5f);
        EXPECT_NEAR(unit->Movement.LerpInstance.MidPosition.y, 2.0f * row.height, 1e-5f);
        Platform::Object::Destroy(unit->GetGameObject());
        Step();
    }
    // The worked example: from height 3 over a clear 10 units, 0.272 s.
    WalkingUnit* unit = WalkingUnit::Spawn({0.0f, 3.0f, 0.5f});
    EXPECT_NEAR(MovementUtil::StartThrow(unit->Movement, {10.0f, 0.0f, 0.5f}), 0.272f, 1e-5f);
}

TEST_F(MovementTest, AThrownUnitIgnoresItsWalkAndLandsUprightAndNoLongerPaused) {
    WalkingUnit* unit = WalkingUnit::Spawn({2.5f, 2.0f, 0.5f});
    unit->GetGameObject()->GetTransform().SetEulerAngles({30.0f, 45.0f, 10.0f});
    MovementUtil::StartMovement(unit->Movement, Cell(8, 0));
    Step();
    StatusUtil::AddStatus(unit->Status, EntityStatus::Paused);
    const float duration = MovementUtil::StartThrow(unit->Movement, {6.5f, 0.0f, 0.5f});
    Step(Platform::Mathf::CeilToInt(duration * 60.0f) + 1);
    const auto& transform = unit->GetGameObject()->GetTransform();
    EXPECT_NEAR(transform.Position().x, 6.5f, 0.21f);
    EXPECT_NEAR(transform.Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(transform.EulerAngles().x, 0.0f, 1e-2f);
    EXPECT_NEAR(transform.EulerAngles().z, 0.0f, 1e-2f);
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Status, EntityStatus::Throwed));
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Status, EntityStatus::Paused));
}

// A unit standing still is passed over by the movement pass; whatever changes what its step reads
// wakes it, and it then moves exactly as a unit stepped every frame would.
TEST_F(MovementTest, AUnitAtRestIsWokenByEachChangeOfItsMovementThroughTheRules) {
    struct Row {
        const char* change;
        void (*apply)(WalkingUnit&);
        // What the frames after the change show, checked after the given number of them.
        int frames;
        bool (*shows)(WalkingUnit&);
    };
    const Row rows[] = {
        {"a path", [](WalkingUnit& u) { MovementUtil::StartMovement(u.Movement, Cell(4, 1)); }, 60,
         [](WalkingUnit& u) { return FlatDistance(Where(u), Cell(1, 1)) > 1.0f; }},
        {"a path by code", [](WalkingUnit& u) {
             MovementUtil::ChangeBehaviour(u.Movement, MovementBehaviour::Translate);
             MovementUtil::StartMovement(u.Movement, Cell(4, 1));
         }, 300, [](WalkingUnit& u) { return FlatDistance(Where(u), Cell(1, 1)) > 1.0f; }},
        // Mid-arc: about half of the flight's 0.14 s.
        {"a knockback", [](WalkingUnit& u) { MovementUtil::StartKnockback(u.Movement, 2.0f, Cell(2, 1), 1.0f); }, 4,
         [](WalkingUnit& u) { return Where(u).y > 0.1f; }},
        {"a throw", [](WalkingUnit& u) { MovementUtil::StartThrow(u.Movement, Cell(3, 1)); }, 40,
         [](WalkingUnit& u) { return FlatDistance(Where(u), Cell(3, 1)) < 0.3f && !StatusUtil::HasStatus(u.Status, EntityStatus::Throwed); }},
        // The step takes the mark in (and clears it) even while the unit stands.
        {"a change of behaviour", [](WalkingUnit& u) { MovementUtil::ChangeBehaviour(u.Movement, MovementBehaviour::RootMotion); }, 1,
         [](WalkingUnit& u) { return !u.Movement.SpeedChanged; }},
        // Told not to move while it has speed: it brakes.
        {"speed while told to stand", [](WalkingUnit& u) {
             u.Movement.ShouldMove = false;
             Movement::MovementManager::Wake(u.Movement);
             MovementUtil::SetSpeedAndStopAccelerating(u.Movement, 1.0f);
         }, 1, [](WalkingUnit& u) { return u.Movement.CurrentAccelerateState == AccelerateState::Breaking && u.Movement.CurrentMoveSpeed < 1.0f; }},
    };
    for (const Row& row : rows) {
        WalkingUnit* unit = WalkingUnit::Spawn(Cell(1, 1));
        Step(3);
        ASSERT_TRUE(Movement::MovementManager::AtRest(unit->Movement, &unit->Status)) << row.change;
        row.apply(*unit);
        Step(row.frames);
        EXPECT_TRUE(row.shows(*unit)) << row.change;
        Platform::Object::Destroy(unit->GetGameObject());
        Step();
    }
}

// The entries of units that leave the list before a resting one move down it: its wake still finds
// it, as it does when units leave during the pass itself, and a freed unit's entry is never reached.
TEST_F(MovementTest, AWakeReachesItsUnitAfterUnitsBeforeItLeftTheList) {
    WalkingUnit* first = WalkingUnit::Spawn(Cell(1, 0));
    WalkingUnit* second = WalkingUnit::Spawn(Cell(1, 2));
    WalkingUnit* walker = WalkingUnit::Spawn(Cell(0, 6));
    WalkingUnit* last = WalkingUnit::Spawn(Cell(1, 4));
    MovementUtil::StartMovement(walker->Movement, Cell(1, 6));
    // The walker's arrival, in the pass, lets the two units before it go.
    struct Release {
        WalkingUnit* a;
        WalkingUnit* b;
        void operator()() {
            Platform::Object::DestroyImmediate(a->GetGameObject());
            Platform::Object::DestroyImmediate(b->GetGameObject());
        }
    } release{first, second};
    walker->Movement.OnReachTarget.Register(&release);
    Step(120);
    ASSERT_EQ(Movement::MovementManager::Count(), 2) << "the walker arrived and the two before it left";
    ASSERT_TRUE(Movement::MovementManager::AtRest(last->Movement, &last->Status));
    MovementUtil::StartMovement(last->Movement, Cell(4, 4));
    Step(60);
    EXPECT_GT(FlatDistance(last->GetGameObject()->GetTransform().Position(), Cell(1, 4)), 1.0f) << "woken, it walked";
}

#ifndef NDEBUG
// A change written straight into a resting unit's movement, with no wake, would leave it standing for
// ever; a build with checks stops at the pass that finds it.
TEST_F(MovementTest, AChangeWrittenWithoutAWakeStopsACheckedBuildAtTheNextPass) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(1, 1));
    Step(2);
    unit->Movement.CurrentAccelerateState = AccelerateState::Accelerating;
    EXPECT_DEATH(Step(), "without MovementManager::Wake");
}
#endif

TEST_F(MovementTest, BlinkingMovesAtOnceAndReportsWhetherItWentAnywhere) {
    WalkingUnit* unit = WalkingUnit::Spawn({2.5f, 1.0f, 3.5f});
    Counter reached;
    unit->Movement.OnReachTarget.Register(&reached);
    EXPECT_FALSE(MovementUtil::BlinkToPosition(unit->Movement, {2.6f, 1.1f, 3.5f}));
    EXPECT_EQ(reached.calls, 1);
    EXPECT_NEAR(unit->GetGameObject()->GetTransform().Position().y, 1.1f, 1e-5f) << "there, height included";

    EXPECT_TRUE(MovementUtil::BlinkToPosition(unit->Movement, {2.6f, 5.0f, 7.5f}));
    EXPECT_EQ(reached.calls, 2);
    const auto& transform = unit->GetGameObject()->GetTransform();
    EXPECT_NEAR(transform.Position().z, 7.5f, 1e-5f);
    EXPECT_NEAR(transform.Position().y, 1.1f, 1e-5f) << "the unit's own height";
    EXPECT_GT(transform.Forward().z, 0.99f) << "looking where it went";
}

// m = 1 + v / (80 L + v); slowed halves it, rooted stops it; the size factor is 1 / scale.
TEST_F(MovementTest, SpeedFunctionsFollowTheAttributeLevelStatusAndSize) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(2, 3));
    auto& m = unit->Movement;
    struct Row {
        float speed;
        int level;
        std::uint32_t status;
        float sizeMultiplier;
        float speedMultiplier;
        float moveSpeed;
        float withoutScale;
    };
    const Row rows[] = {
        {0.0f, 1, 0u, 1.0f, 1.0f, 1.0f, 1.0f},
        {80.0f, 1, 0u, 1.0f, 1.0f, 1.5f, 1.5f},
        {80.0f, 1, EntityStatus::Slowed, 1.0f, 1.0f, 0.75f, 0.75f},
        {80.0f, 1, EntityStatus::Rooted | EntityStatus::Slowed, 1.0f, 1.0f, 0.0f, 0.0f},
        {160.0f, 2, 0u, 0.5f, 2.0f, 1.5f, 3.0f},
        {240.0f, 3, EntityStatus::Slowed, 2.0f, 1.0f, 1.5f, 0.75f},
    };
    for (const Row& row : rows) {
        m.Speed.CurrentValue = row.speed;
        unit->Unit.Level = row.level;
        unit->Status.Status = row.status;
        m.SizeMultiplier = row.sizeMultiplier;
        m.SpeedMultiplier = row.speedMultiplier;
        EXPECT_FLOAT_EQ(MovementUtil::GetMoveSpeed(m, &unit->Status), row.moveSpeed) << row.speed;
        EXPECT_FLOAT_EQ(MovementUtil::GetMoveSpeedWithoutScale(m, &unit->Status), row.withoutScale) << row.speed;
    }
    // AnimSpeed: 1 at rest, w at full speed.
    m.Speed.CurrentValue = 80.0f;
    unit->Unit.Level = 1;
    m.SizeMultiplier = 1.0f;
    m.SpeedMultiplier = 1.0f;
    m.CurrentMoveSpeed = 0.0f;
    EXPECT_FLOAT_EQ(MovementUtil::GetAnimSpeed(m), 1.0f);
    m.CurrentMoveSpeed = 1.5f;
    EXPECT_FLOAT_EQ(MovementUtil::GetAnimSpeed(m), 1.5f);
    m.CurrentMoveSpeed = 0.75f;
    EXPECT_FLOAT_EQ(MovementUtil::GetAnimSpeed(m), 1.25f);
}

TEST_F(MovementTest, ASlowWhileWalkingLowersTheSpeedAtOnceAndItsEndAcceleratesBack) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    MovementUtil::StartMovement(unit->Movement, Cell(9, 0));
    Step(30);
    ASSERT_FLOAT_EQ(unit->Movement.CurrentMoveSpeed, 1.0f) << "up to speed after a quarter second";
    ASSERT_EQ(unit->Movement.CurrentMoveState, MoveState::IteratingPath);
    StatusUtil::AddStatus(unit->Status, EntityStatus::Slowed);
    unit->Movement.SpeedChanged = true;
    Step();
    EXPECT_FLOAT_EQ(unit->Movement.CurrentMoveSpeed, 0.5f);
    StatusUtil::RemoveStatus(unit->Status, EntityStatus::Slowed);
    unit->Movement.SpeedChanged = true;
    Step();
    EXPECT_EQ(unit->Movement.CurrentAccelerateState, AccelerateState::Accelerating);
    EXPECT_GT(unit->Movement.CurrentMoveSpeed, 0.5f);
    EXPECT_LT(unit->Movement.CurrentMoveSpeed, 1.0f);
    Step(20);
    EXPECT_FLOAT_EQ(unit->Movement.CurrentMoveSpeed, 1.0f);

    // Rooted: the target speed is 0, so it stands while still counting as moving.
    const Vector3 before = unit->GetGameObject()->GetTransform().Position();
    StatusUtil::AddStatus(unit->Status, EntityStatus::Rooted);
    unit->Movement.SpeedChanged = true;
    Step(10);
    EXPECT_EQ(unit->Movement.CurrentMoveSpeed, 0.0f);
    EXPECT_TRUE(MovementUtil::IsMoving(unit->Movement));
    EXPECT_LT(FlatDistance(unit->GetGameObject()->GetTransform().Position(), before), 0.06f);
}

TEST_F(MovementTest, ATranslateUnitIsMovedByCodeAndItsAnimationMotionIsIgnored) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    MovementUtil::ChangeBehaviour(unit->Movement, MovementBehaviour::Translate);
    EXPECT_FALSE(unit->Transferer->Handle);
    Counter reached;
    unit->Movement.OnReachTarget.Register(&reached);
    MovementUtil::StartMovement(unit->Movement, Cell(4, 0));
    for (int i = 0; i < 600 && reached.calls == 0; ++i) Step();
    EXPECT_EQ(reached.calls, 1);
    EXPECT_LT(FlatDistance(unit->GetGameObject()->GetTransform().Position(), Cell(4, 0)), 0.5f);
    // Arrived, it brakes to a standstill and then stops: it no longer counts as moving, so its
    // controller may choose its skills again.
    EXPECT_EQ(unit->Movement.CurrentAccelerateState, AccelerateState::Breaking);
    EXPECT_GT(unit->Movement.CurrentMoveSpeed, 0.0f);
    Step(60);
    EXPECT_EQ(unit->Movement.CurrentMoveSpeed, 0.0f);
    EXPECT_EQ(unit->Movement.CurrentAccelerateState, AccelerateState::Stopped);
    EXPECT_FALSE(MovementUtil::IsMoving(unit->Movement));
    MovementUtil::ChangeBehaviour(unit->Movement, MovementBehaviour::RootMotion);
    EXPECT_TRUE(unit->Transferer->Handle);
    MovementUtil::ChangeBehaviour(unit->Movement, MovementBehaviour::Stationary);
    EXPECT_FALSE(unit->Transferer->Handle);
    EXPECT_FALSE(MovementUtil::IsMoving(unit->Movement)) << "stationary stops at once, not braking for ever";
    EXPECT_EQ(unit->Movement.CurrentMoveSpeed, 0.0f);
}

TEST_F(MovementTest, FollowersAreSentEveryFourTenthsOfASecondAndNeverReachedOnceGone) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    Counter reached;
    unit->Movement.OnReachTarget.Register(&reached);
    Vector3 target = Cell(0, 0);  // already there: told, not sent
    int asked = 0;
    auto follower = std::make_unique<Movement::TargetFollowerHelper>();
    follower->IdValue = 7;
    follower->Movement = &unit->Movement;
    follower->NextPosition = [&] {
        ++asked;
        return target;
    };
    Movement::FollowerManager::StartFollowing(*follower);
    const float started = Platform::Time::time();
    EXPECT_FLOAT_EQ(follower->NextUpdateTime(), started + 0.4f);
    Step(23);  // 0.383 s
    EXPECT_EQ(asked, 0) << "not at once";
    Step(2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reached.calls, 1) << "within the minimum distance: told again, no path";
    EXPECT_EQ(unit->Movement.CalculatingPath, nullptr);
    Step(24);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(reached.calls, 2);

    target = Cell(8, 0);
    Step(24);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(unit->Movement.CalculatingPath != nullptr || unit->Movement.CurrentPath != nullptr) << "sent there";

    // A second follower with the same id replaces the first.
    Movement::TargetFollowerHelper replacement;
    replacement.IdValue = 7;
    replacement.Movement = &unit->Movement;
    int replacementAsked = 0;
    replacement.NextPosition = [&] {
        ++replacementAsked;
        return target;
    };
    Movement::FollowerManager::StartFollowing(replacement);
    follower.reset();  // leaving does not take the replacement out
    EXPECT_TRUE(Movement::FollowerManager::IsFollowing(replacement));
    Step(25);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(replacementAsked, 1);
    Movement::FollowerManager::StopFollowing(replacement);
    EXPECT_EQ(Movement::FollowerManager::Count(), 0);

    // A follower destroyed while registered leaves by itself.
    {
        Movement::TargetFollowerHelper shortLived;
        shortLived.IdValue = 9;
        shortLived.Movement = &unit->Movement;
        shortLived.NextPosition = [] { return Vector3::zero; };
        Movement::FollowerManager::StartFollowing(shortLived);
    }
    EXPECT_EQ(Movement::FollowerManager::Count(), 0);
    Step(30);
}

TEST_F(MovementTest, AFollowerIsSentOnTheSameFramesHoweverLateInTheRunItStarts) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    // The frames (after its start) on which a follower is asked, over five seconds at 60 a second.
    const auto framesAsked = [&] {
        std::vector<int> frames;
        Movement::TargetFollowerHelper follower;
        follower.IdValue = 9;
        follower.Movement = &unit->Movement;
        int frame = 0;
        follower.NextPosition = [&] {
            frames.push_back(frame);
            return Cell(0, 0);
        };
        Movement::FollowerManager::StartFollowing(follower);
        for (frame = 1; frame <= 300; ++frame) Step(1, 1.0f / 60.0f);
        Movement::FollowerManager::StopFollowing(follower);
        return frames;
    };
    const std::vector<int> atTheStart = framesAsked();
    ASSERT_FALSE(atTheStart.empty());
    // A second fight in the same process starts tens of seconds into the run's clock, or an hour in.
    for (const float later : {48.55f, 611.3f, 3600.0f}) {
        Step(1, later - Platform::Time::time());
        EXPECT_EQ(framesAsked(), atTheStart) << "started at " << later << " s";
    }
}

TEST_F(MovementTest, AFollowerWhoseUnitWasDestroyedLeavesWithoutItsMovementBeingReached) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    Movement::TargetFollowerHelper follower;
    follower.IdValue = 11;
    follower.Movement = &unit->Movement;
    int asked = 0;
    follower.NextPosition = [&] {
        ++asked;
        return Cell(4, 0);
    };
    Movement::FollowerManager::StartFollowing(follower);
    Platform::Object::Destroy(unit->GetGameObject());
    Step(30);
    EXPECT_EQ(asked, 0) << "nobody to send";
    EXPECT_FALSE(Movement::FollowerManager::IsFollowing(follower));
    EXPECT_EQ(Movement::FollowerManager::Count(), 0);
}

// Followers due in the same frame are sent one after another; a send may end another follower of
// that frame (it is not reached) or start a new one (sent only once its own time comes).
TEST_F(MovementTest, AFollowerEndedOrStartedByAnotherOnesSendIsNotSentThatFrame) {
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    auto first = std::make_unique<Movement::TargetFollowerHelper>();
    auto second = std::make_unique<Movement::TargetFollowerHelper>();
    Movement::TargetFollowerHelper late;
    int firstAsked = 0, secondAsked = 0, lateAsked = 0;
    late.IdValue = 3;
    late.Movement = &unit->Movement;
    late.NextPosition = [&] {
        ++lateAsked;
        return Cell(0, 0);
    };
    first->IdValue = 1;
    first->Movement = &unit->Movement;
    first->NextPosition = [&] {
        ++firstAsked;
        second.reset();  // leaves the manager as it goes
        Movement::FollowerManager::StartFollowing(late);
        return Cell(0, 0);
    };
    second->IdValue = 2;
    second->Movement = &unit->Movement;
    second->NextPosition = [&] {
        ++secondAsked;
        return Cell(0, 0);
    };
    Movement::FollowerManager::StartFollowing(*first);
    Movement::FollowerManager::StartFollowing(*second);
    Step(25);
    EXPECT_EQ(firstAsked, 1);
    EXPECT_EQ(secondAsked, 0);
    EXPECT_EQ(lateAsked, 0) << "started during the frame: its first send is 0.4 s on";
    EXPECT_EQ(Movement::FollowerManager::Count(), 2);
    first->NextPosition = [&] {
        ++firstAsked;
        return Cell(0, 0);
    };
    Step(26);
    EXPECT_EQ(firstAsked, 2);
    EXPECT_EQ(lateAsked, 1);
    Movement::FollowerManager::StopFollowing(late);

    // A send that releases the whole manager (the level ended) ends the frame's sends.
    Movement::FollowerManager::StartFollowing(late);
    first->NextPosition = [&] {
        ++firstAsked;
        Movement::FollowerManager::Release();
        return Cell(0, 0);
    };
    Step(25);
    EXPECT_EQ(firstAsked, 3);
    EXPECT_EQ(lateAsked, 1);
    EXPECT_EQ(Movement::FollowerManager::Count(), 0);
}

TEST_F(MovementTest, TheModelCarriesItsUnitAndOnlyABossModelPlaysFootsteps) {
    TestSupport::RecordingUnitPresentation presentation;
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(0, 0));
    Platform::Animator* animator = unit->Animation.Animator;
    EXPECT_FALSE(animator->FireEvents()) << "a model's events are off until a boss sets it up";
    animator->SetFloat("MoveSpeed", 1.0f);
    Step(60);
    EXPECT_NEAR(unit->GetGameObject()->GetTransform().Position().z, Cell(0, 0).z + WalkingUnit::RootMotionPerSecond, 0.06f)
        << "the unit, not only its model, moved forward";
    EXPECT_TRUE(presentation.Sounds.empty());

    unit->Movement.FootStepSound = "Steps";
    unit->Transferer->Setup("Steps", 2.0f);
    EXPECT_TRUE(animator->FireEvents());
    Step(60);
    EXPECT_EQ(presentation.Sounds, (std::vector<std::string>{"Steps"}));
    ASSERT_EQ(presentation.Shakes.size(), 1u);
    EXPECT_FLOAT_EQ(presentation.Shakes[0], 0.4f) << "scale / 5";

    unit->Transferer->Setup("Steps", 0.0f);
    Step(60);
    EXPECT_EQ(presentation.Shakes.size(), 1u) << "a boss of scale 0 does not shake the camera";
    EXPECT_EQ(presentation.Sounds.size(), 2u);

    MovementUtil::ChangeBehaviour(unit->Movement, MovementBehaviour::Translate);
    const Vector3 before = unit->GetGameObject()->GetTransform().Position();
    Step(60);
    EXPECT_EQ(presentation.Sounds.size(), 2u) << "no footsteps while the code moves the unit";
    EXPECT_LT(FlatDistance(unit->GetGameObject()->GetTransform().Position(), before), 1e-4f) << "the animation's motion is ignored";

    // A model without a parent has nothing to carry.
    auto* loose = Platform::GameObject::Create("Loose");
    loose->AddComponent<Platform::Animator>();
    loose->AddComponent<Movement::RootMotionTransferer>();
    Step();
    EXPECT_EQ(loose->GetComponent<Movement::RootMotionTransferer>(), nullptr);
}

}  // namespace
