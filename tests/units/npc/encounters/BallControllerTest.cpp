#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/Object.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "platform/pathfinding/Path.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "units/npc/encounters/soccer/BallUnit.h"
#include "units/npc/encounters/soccer/ISoccerBallServices.h"

namespace EncounterTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;

// The soccer game as the ball sees it: scores, the goal cooldown (completed by the test) and the spawn
// point.
class RecordingSoccerServices final : public ISoccerBallServices {
public:
    // Both scores start at 0 and the increase methods return the new value, so the first goal
    // returns 1.
    int Boss = 0;
    int Heroes = 0;
    int Warnings = 0;
    // Completion callbacks are kept here and not run, so the ball stays away until a test calls
    // one. The vector's size also tells how many goal sequences got as far as the cooldown.
    std::vector<std::function<void()>> Cooldowns;
    int IncreaseBossScore() override { return ++Boss; }
    int IncreaseHeroesScore() override { return ++Heroes; }
    void StartGoalCooldown(std::function<void()> onComplete) override { Cooldowns.push_back(std::move(onComplete)); }
    // The point lies 5 units from the origin along z, so a ball put back here differs from one
    // merely reset to the origin.
    std::optional<Platform::Vector3> BallSpawnPosition() override { return Platform::Vector3{0.0f, 0.0f, 5.0f}; }
    void ShowRespawnWarning() override { ++Warnings; }
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<ISoccerBallServices*> installed{Current, static_cast<ISoccerBallServices*>(this)};
};

class BallControllerTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        BallController::Setup();
        auto* go = Platform::GameObject::Create("Ball");
        // The object stays inactive until the fields are filled in, so the ball wakes with its
        // jump limit, effects and health already set.
        go->SetActive(false);
        ball = go->AddComponent<BallUnit>();
        ball->MaxBallJumps = 2;
        ball->RollingBallAnimName = "Roll";
        ball->ImpactGfx = Platform::ObjectRef<Platform::GameObject>(Template("Impact"));
        ball->ImpactKickGfx = Platform::ObjectRef<Platform::GameObject>(Template("Kick"));
        ball->GoalPlayersGfx = Platform::ObjectRef<Platform::GameObject>(Template("GoalPlayers"));
        ball->GoalBossGfx = Platform::ObjectRef<Platform::GameObject>(Template("GoalBoss"));
        ball->VanishGfx = Platform::ObjectRef<Platform::GameObject>(Template("Vanish"));
        ball->SpawnGfx = Platform::ObjectRef<Platform::GameObject>(Template("Spawn"));
        ball->BasicComponents.Alive.Health = {100.0f, 100.0f};
        go->SetActive(true);
        // The controller acts for the unit registered here. Kicks and goals reported for another
        // unit are dropped, so without this line the kicks below would do nothing.
        BallController::Instance()->AddEntity(*ball);
        // About 57 units from the origin, far beyond the 6 units within which the ball shies away.
        // Tests that need a close boss move it.
        bossUnit = MakeBoss(1000.0f, {40.0f, 0.0f, 40.0f});
    }
    void ReleaseGames() override { BallController::Release(); }

    // Counts the effects recorded under this name since the list was last cleared. It is a running
    // total, so a test looking for a new effect compares it with an earlier count.
    int Count(const std::string& name) const {
        const auto& gfx = level->Presentation.Gfx;
        return static_cast<int>(std::count_if(gfx.begin(), gfx.end(), [&](const auto& g) { return g.Name == name; }));
    }
    bool Paused() const { return StatusUtil::HasStatus(ball->BasicComponents.Status, EntityStatus::Paused); }

    BallUnit* ball = nullptr;
    TestSupport::TestMeleeUnit* bossUnit = nullptr;
    // As a fixture member it is installed before SetUp and removed after TearDown, so the
    // controller has its services for its whole life.
    RecordingSoccerServices soccer;
};

// The expected numbers fit a flight time of strength / 40: 20 gives 0.5 s, and the halved bounces
// of 10 and 5 give 0.25 s and 0.125 s.
TEST_F(BallControllerTest, AKickOfTwentyFliesHalfASecondTwoUnitsHighThenBouncesAtHalfStrength) {
    BallController::Instance()->KickedBall(*ball, {0.0f, 0.0f, 1.0f}, 20.0f);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Count("Kick"), 1);
    const KickData& kick = BallController::Instance()->CurrentKick();
    ASSERT_TRUE(kick.IsRolling);
    EXPECT_FLOAT_EQ(kick.Duration, 0.5f);
    EXPECT_NEAR(kick.FinalPosition.z, 20.0f, 1.0f);
    EXPECT_NEAR(kick.MidPosition.y, 4.0f, 1e-5f);

    // Mid-flight the ball is half-way along and 2 units up.
    Step(1, 0.25f);
    // 0.25 s is half of the 0.5 s flight. A quadratic curve with both ends on the ground and its
    // middle control point 4 up has a height of 2 * 0.5 * 0.5 * 4 = 2 there, which is why
    // MidPosition.y is twice the peak.
    EXPECT_NEAR(ball->GetTransform()->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(ball->GetTransform()->Position().z, kick.FinalPosition.z / 2.0f, 1e-3f);

    const struct {
        float Strength;
        float Duration;
    } bounces[] = {{10.0f, 0.25f}, {5.0f, 0.125f}};
    for (const auto& bounce : bounces) {
        // A new impact effect marks a landing. The loop steps 10 ms at a time until the count
        // rises and gives up after 1 s, in which case the old strength is still in place and the
        // checks below fail.
        const int impacts = Count("Impact");
        for (int i = 0; i < 100 && Count("Impact") == impacts; ++i) Step(1, 0.01f);
        ASSERT_TRUE(BallController::Instance()->CurrentKick().IsRolling) << bounce.Strength;
        EXPECT_FLOAT_EQ(BallController::Instance()->CurrentKick().KickStrengh, bounce.Strength);
        EXPECT_FLOAT_EQ(BallController::Instance()->CurrentKick().Duration, bounce.Duration);
        EXPECT_TRUE(Paused());
    }
    // Lets the last arc, of strength 5, run out. With MaxBallJumps at 2 the arcs are 20, 10 and 5,
    // which makes three landings and no fourth arc at 2.5.
    for (int i = 0; i < 100 && BallController::Instance()->CurrentKick().IsRolling; ++i) Step(1, 0.01f);
    EXPECT_EQ(Count("Impact"), 3) << "one landing per arc";
    EXPECT_FALSE(Paused()) << "a ball that lands in no goal is set free";
    EXPECT_EQ(ball->BasicComponents.Movement.CurrentBehaviour, Movement::MovementBehaviour::RootMotion);
}

// A kick without strength or direction has no distance to cover, so a division by its length or
// duration could give NaN. The isfinite check on the height would catch that.
TEST_F(BallControllerTest, AKickWithoutStrengthLandsAtOnceAndStopsBouncing) {
    const struct {
        const char* Name;
        Platform::Vector3 Direction;
        float Strength;
    } rows[] = {{"no strength", {0, 0, 1}, 0.0f}, {"no direction", {0, 0, 0}, 10.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Both rows share one ball and one recorder, so the effects of the first row must go
        // before the second is counted.
        level->Presentation.Gfx.clear();
        BallController::Instance()->KickedBall(*ball, row.Direction, row.Strength);
        // At most 1 s passes. The row with strength 10 needs 0.25 + 0.125 = 0.375 s for its two
        // arcs, hence the limit of two impacts.
        for (int i = 0; i < 20 && BallController::Instance()->CurrentKick().IsRolling; ++i) Step(1, 0.05f);
        EXPECT_FALSE(BallController::Instance()->CurrentKick().IsRolling);
        EXPECT_LE(Count("Impact"), 2);
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(std::isfinite(ball->GetTransform()->Position().y));
    }
}

TEST_F(BallControllerTest, ABallDestroyedMidFlightEndsTheKick) {
    BallController::Instance()->KickedBall(*ball, {1.0f, 0.0f, 0.0f}, 20.0f);
    Step(1, 0.1f);
    // The kick still has about 0.4 s to fly. The next step lets the controller meet the destroyed
    // ball and drop it.
    Platform::Object::Destroy(ball->GetGameObject());
    Step(1, 0.1f);
    EXPECT_EQ(BallController::Ball(), nullptr);
    // Two more seconds cover the time in which the flight and both bounces, 0.875 s in all, would
    // have ended. None of that may touch the dead ball.
    Step(20, 0.1f);
    BallController::Release();
    EXPECT_EQ(BallController::Instance(), nullptr);
}

TEST_F(BallControllerTest, KicksOfAnotherUnitAreIgnored) {
    auto* other = TestSupport::MakeMeleeUnit({.Name = "Other"});
    BallController::Instance()->KickedBall(*other, {1.0f, 0.0f, 0.0f}, 20.0f);
    EXPECT_FALSE(BallController::Instance()->CurrentKick().IsRolling);
    // No kick effect either: the unit is turned down before anything is shown.
    EXPECT_EQ(Count("Kick"), 0);
}

TEST_F(BallControllerTest, TheBallShiesAwayOnlyFromACloseBossWhileAFarPathIsWalked) {
    const struct {
        const char* Name;
        float BossDistance;
        float PathEnd;
        // The waypoint moves only if both conditions hold. The second row breaks the boss distance
        // alone and the third the path's end alone, so each condition is tested by itself.
        bool Moved;
    } rows[] = {{"close boss, far end", 3.0f, 20.0f, true}, {"boss 6 or more away", 8.0f, 20.0f, false}, {"near end", 3.0f, 5.0f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The step of the row before may have moved the ball, and both distances are meant from
        // the origin.
        ball->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        bossUnit->GetTransform()->SetPosition({row.BossDistance, 0.0f, 0.0f});
        Platform::Pathfinding::Path path;
        const Platform::Vector3 waypoint{-1.0f, 0.0f, 7.0f};
        path.VectorPath = {{0.0f, 0.0f, 1.0f}, waypoint, {0.0f, 0.0f, row.PathEnd}};
        auto& movement = ball->BasicComponents.Movement;
        movement.CurrentPath = &path;
        movement.CurrentMoveState = Components::MovementComponent::MoveState::IteratingPath;
        // Index 1 makes the middle point the one being walked to. The first point, already passed,
        // must stay as it is.
        movement.CurrentWayPointIndex = 1;
        Step();
        // The path is a local of this loop while the movement component holds a bare pointer to
        // it, so the pointer has to be cleared before the row ends.
        movement.CurrentPath = nullptr;
        movement.CurrentMoveState = Components::MovementComponent::MoveState::Stopped;
        EXPECT_EQ(!(path.VectorPath[1] == waypoint), row.Moved);
        EXPECT_TRUE(path.VectorPath[0] == (Platform::Vector3{0.0f, 0.0f, 1.0f})) << "only the current waypoint changes";
    }
}

TEST_F(BallControllerTest, AGoalForTheBossScoresOnceVanishesAndTheBallComesBackAfterTheCooldown) {
    BallController::Instance()->KickedBall(*ball, {0.0f, 0.0f, 1.0f}, 20.0f);
    Step(1, 0.1f);
    BallController::Instance()->CollisionGoal(SoccerGoal::HeroesOwnGoal, *ball);
    // The second report comes while the first goal's sequence is still running, as when a ball
    // touches the trigger twice, and must not score.
    BallController::Instance()->CollisionGoal(SoccerGoal::HeroesOwnGoal, *ball);
    EXPECT_EQ(soccer.Boss, 1) << "one goal per goal sequence";
    EXPECT_EQ(Count("GoalPlayers"), 1);
    RunFor(2.0f);
    EXPECT_EQ(Count("Vanish"), 1);
    EXPECT_TRUE(ball->GetGameObject()->ActiveSelf());
    // Brings the total to 2.8 s, just past the 2.75 s at which the ball is switched off and the
    // cooldown starts.
    RunFor(0.8f);
    EXPECT_FALSE(ball->GetGameObject()->ActiveSelf()) << "gone 2.75 s after the goal";
    ASSERT_EQ(soccer.Cooldowns.size(), 1u);
    soccer.Cooldowns[0]();
    EXPECT_TRUE(ball->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(ball->GetTransform()->Position().z, 5.0f, 1e-4f) << "back on its spawn point";
    EXPECT_EQ(soccer.Warnings, 1);
    EXPECT_TRUE(Paused());
    // The return pauses the ball for 2 s, and 2.1 s steps just over that.
    RunFor(2.1f);
    EXPECT_FALSE(Paused()) << "free 2 s after it came back";
    // The first sequence is over, so this goal counts again. No kick came before it, so the ball
    // was not paused and must not become so.
    BallController::Instance()->CollisionGoal(SoccerGoal::BossOwnGoal, *ball);
    EXPECT_EQ(soccer.Heroes, 1);
    EXPECT_FALSE(Paused()) << "a ball that walked in by itself keeps moving";
}

TEST_F(BallControllerTest, OtherUnitsAndOtherTriggersScoreNothing) {
    auto* other = TestSupport::MakeMeleeUnit({.Name = "Other"});
    BallController::Instance()->CollisionGoal(SoccerGoal::HeroesOwnGoal, *other);
    BallController::Instance()->CollisionGoal(SoccerGoal::Other, *ball);
    EXPECT_EQ(soccer.Boss + soccer.Heroes, 0);
    // A rejected report must not open a sequence either, since a real goal coming after it would
    // then be ignored.
    EXPECT_FALSE(BallController::Instance()->GoalSequenceRunning());
}

TEST_F(BallControllerTest, GoalWorkLeftAtTheReleaseNeverReachesTheBall) {
    BallController::Instance()->CollisionGoal(SoccerGoal::HeroesOwnGoal, *ball);
    RunFor(1.0f);
    BallController::Release();
    Platform::Object::Destroy(ball->GetGameObject());
    // With the first second this makes 4 s, well past the 2.75 s at which a running sequence would
    // have asked for a cooldown.
    RunFor(3.0f);
    EXPECT_TRUE(soccer.Cooldowns.empty()) << "the sequence stopped with the release";

    // A cooldown that ends after its scene does nothing, also for a later controller.
    BallController::Setup();
    auto* go = Platform::GameObject::Create("Ball2");
    auto* second = go->AddComponent<BallUnit>();
    BallController::Instance()->AddEntity(*second);
    BallController::Instance()->CollisionGoal(SoccerGoal::HeroesOwnGoal, *second);
    RunFor(3.0f);
    ASSERT_EQ(soccer.Cooldowns.size(), 1u);
    BallController::Release();
    // The callback outlives its controller here. The second ball still exists, so it can be seen
    // to stay inactive, and the unchanged warning count shows that no respawn began.
    soccer.Cooldowns[0]();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(soccer.Warnings, 0);
}

}  // namespace
}  // namespace EncounterTests
