/*
 * Checks how a soccer level counts goals and tells its score panel, by raising the goal triggers'
 * area-enter event by hand instead of moving the ball. SetUp joins the references, the soccer
 * services and the ball controller; a goal event then changes the score in SoccerGame and brings
 * the ball back to its spawn point. Goals are named after the side that owns them, so a ball in
 * HeroesOwnGoal is a point for the boss. The tests let time run between goals so that the ball is
 * back in play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/scene/ISoccerScorePanel.h"
#include "platform/engine/Object.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/SoccerBallServices.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "units/npc/encounters/soccer/BallUnit.h"

namespace {

using namespace Corvane::Gameplay::Unit::Encounters;
using Corvane::Gameplay::Level::SpawnPoint;
using Corvane::Gameplay::Level::SpawnPointTrigger;
using Corvane::Gameplay::Level::SpawnPointTriggerController;
using Corvane::Level::SoccerBallServices;
using Corvane::Level::SoccerReferences;

// A soccer level's references (two goals and the ball's spawn point) with the ball on the field: the
// goals' trigger areas reach the ball controller through the level's soccer services.
class SoccerBallLevelTest : public TestSupport::UnitLevelFixture {
protected:
    void SetUp() override {
        UnitLevelFixture::SetUp();
        // The services go in before the controller is set up and come out after it is released in
        // TearDown, so they are there for the controller's whole life.
        SoccerBallServices::Install();
        BallController::Setup();
        auto* soccer = Platform::GameObject::Create("Soccer");
        references = soccer->AddComponent<SoccerReferences>();
        heroesGoal = Platform::GameObject::Create("HeroesGoal")->AddComponent<SpawnPointTrigger>();
        bossGoal = Platform::GameObject::Create("BossGoal")->AddComponent<SpawnPointTrigger>();
        auto* spawn = Platform::GameObject::Create("BallSpawn");
        spawn->GetTransform().SetPosition({0.0f, 0.0f, 9.0f});
        references->HeroesOwnGoal = Platform::ObjectRef<SpawnPointTrigger>(heroesGoal);
        references->BossOwnGoal = Platform::ObjectRef<SpawnPointTrigger>(bossGoal);
        references->BallSpawnPoint = Platform::ObjectRef<SpawnPoint>(spawn->AddComponent<SpawnPoint>());
        ball = Platform::GameObject::Create("Ball")->AddComponent<BallUnit>();
        BallController::Instance()->AddEntity(*ball);
        // One frame lets the new components start; the tests count on the references' Instance()
        // and SoccerGame being there afterwards.
        Step();
    }
    void TearDown() override {
        BallController::Release();
        SoccerBallServices::Uninstall();
        UnitLevelFixture::TearDown();
    }
    void RunFor(float seconds) {
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < end) Step(1, 0.05f);
    }

    SoccerReferences* references = nullptr;
    SpawnPointTrigger* heroesGoal = nullptr;
    SpawnPointTrigger* bossGoal = nullptr;
    BallUnit* ball = nullptr;
};

TEST_F(SoccerBallLevelTest, EachGoalScoresForItsSideAndTheBallComesBackOnItsSpawnPoint) {
    ASSERT_EQ(SoccerReferences::Instance(), references);
    ASSERT_TRUE(references->SoccerGame.has_value());
    // Both counts are checked, since a swapped goal would give the point to the wrong side:
    // expected is boss 1, heroes 0.
    SpawnPointTriggerController::OnAreaEnter().Call(heroesGoal, ball);
    EXPECT_EQ(references->SoccerGame->BossScore, 1);
    EXPECT_EQ(references->SoccerGame->HeroesScore, 0);
    RunFor(3.0f);
    EXPECT_TRUE(ball->GetGameObject()->ActiveSelf()) << "no goal cooldown: back at once";
    EXPECT_NEAR(ball->GetTransform()->Position().z, 9.0f, 1e-4f);

    SpawnPointTriggerController::OnAreaEnter().Call(bossGoal, ball);
    EXPECT_EQ(references->SoccerGame->HeroesScore, 1);
    // Another unit entering a goal scores nothing.
    auto* hero = TestSupport::MakeMeleeUnit({.Name = "Hero"});
    RunFor(3.0f);
    // The hero enters the goal that gave the boss its point, so a missing check for the ball would
    // show as 2.
    SpawnPointTriggerController::OnAreaEnter().Call(heroesGoal, hero);
    EXPECT_EQ(references->SoccerGame->BossScore, 1);
}

// A score panel of the references: each goal shows the side's new count and pops it.
class RecordingScorePanel : public Corvane::Level::ISoccerScorePanel {
public:
    // Updates and pops share one list, so a test can compare their order as well as their numbers.
    std::vector<std::string> Calls;
    void UpdateBossGoals(int goals) override { Calls.push_back("boss " + std::to_string(goals)); }
    void UpdateHeroesGoals(int goals) override { Calls.push_back("heroes " + std::to_string(goals)); }
    void PopBossGoals() override { Calls.push_back("pop boss"); }
    void PopHeroesGoals() override { Calls.push_back("pop heroes"); }
};

TEST_F(SoccerBallLevelTest, EachGoalShowsTheSidesNewCountOnTheScorePanelAndPopsIt) {
    auto* panelObject = Platform::GameObject::Create("SoccerPanel");
    auto* panel = panelObject->AddComponent<RecordingScorePanel>();
    references->SoccerPanel = panel;
    SpawnPointTriggerController::OnAreaEnter().Call(heroesGoal, ball);
    RunFor(3.0f);
    SpawnPointTriggerController::OnAreaEnter().Call(bossGoal, ball);
    RunFor(3.0f);
    SpawnPointTriggerController::OnAreaEnter().Call(heroesGoal, ball);
    // The ball enters the heroes' goal, the boss's and the heroes' again, so the boss counts 1 and
    // then 2 with the heroes' 1 between; each new number is shown before its pop.
    EXPECT_EQ(panel->Calls, (std::vector<std::string>{"boss 1", "pop boss", "heroes 1", "pop heroes", "boss 2", "pop boss"}));
    // A panel gone first is not reached.
    Platform::Object::DestroyImmediate(panelObject);
    RunFor(3.0f);
    // From here on panel points to a destroyed object, so the check reads the score and not Calls:
    // it goes from 1 to 2 without a panel.
    SpawnPointTriggerController::OnAreaEnter().Call(bossGoal, ball);
    EXPECT_EQ(references->SoccerGame->HeroesScore, 2);
}

}  // namespace
