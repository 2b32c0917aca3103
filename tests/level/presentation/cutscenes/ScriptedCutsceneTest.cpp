#include <gtest/gtest.h>

#include "units/core/Entity.h"

#include <string>
#include <vector>

#include "level/presentation/cutscenes/Chapter1IntroCutsceneController.h"
#include "level/presentation/cutscenes/Chapter2IntroCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialFinalCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialIntroCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialMiddleCutsceneController.h"
#include "level/presentation/cutscenes/ThroneOfDarknessFinalCutsceneController.h"
#include "level/presentation/cutscenes/ThroneOfDarknessIntroCutsceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/PresentationFixture.h"
#include "support/RecordingCutsceneServices.h"
#include "support/TestBoss.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/combat/StatusUtil.h"

using namespace Corvane::Gameplay::Cutscenes;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class ScriptedCutsceneTest : public TestSupport::PresentationFixture {
protected:
    template <class C>
    static C* Controller() {
        return GameObject::Create("Cutscene")->AddComponent<C>();
    }
};

// Every operation a timeline may call on each scripted controller is known to it.
TEST_F(ScriptedCutsceneTest, EachControllerAnswersItsOperations) {
    struct Row {
        const char* name;
        CutsceneController* controller;
        std::vector<std::string> operations;
    };
    const std::vector<std::string> common{"CallDialogueSequence1", "UseCamera1", "SpawnBoss", "HideBoss"};
    auto with = [&](std::vector<std::string> own) {
        own.insert(own.begin(), common.begin(), common.end());
        return own;
    };
    TestSupport::RecordingCutsceneServices services;
    const Row rows[] = {
        {"chapter 1", Controller<Chapter1IntroCutsceneController>(), with({"WallaceGoToWaypoint"})},
        {"chapter 2", Controller<Chapter2IntroCutsceneController>(), with({"BossGoToWaypoint"})},
        {"tutorial intro", Controller<InitialTutorialIntroCutsceneController>(), common},
        {"tutorial middle", Controller<InitialTutorialMiddleCutsceneController>(), common},
        {"tutorial final", Controller<InitialTutorialFinalCutsceneController>(), with({"CallFinalInterface"})},
        {"throne intro", Controller<ThroneOfDarknessIntroCutsceneController>(), common},
        {"throne final", Controller<ThroneOfDarknessFinalCutsceneController>(), with({"HideAllUnits", "ShowAllUnits"})},
    };
    for (const Row& row : rows) {
        Platform::LogSink::Clear();
        for (const std::string& op : row.operations) row.controller->OnCue(op, nullptr);
        EXPECT_FALSE(Platform::LogSink::Contains("no operation")) << row.name;
        row.controller->OnCue("Nonsense", nullptr);
        EXPECT_TRUE(Platform::LogSink::Contains("no operation \"Nonsense\"")) << row.name;
    }
}

TEST_F(ScriptedCutsceneTest, TheTutorialEndsOnTheFailureSubstate) {
    TestSupport::RecordingCutsceneServices services;
    Controller<InitialTutorialFinalCutsceneController>()->OnCue("CallFinalInterface", nullptr);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"failure state"}));
}

TEST_F(ScriptedCutsceneTest, TheThroneEndingSendsTheSpecialBossBelowTheStage) {
    TestSupport::RecordingCutsceneServices services;
    GameObject* evil = GameObject::Create("EvilBoss");
    evil->GetTransform().SetLocalPosition(Vector3(4, 2, 7));
    services.specialBoss = &evil->GetTransform();
    auto* controller = Controller<ThroneOfDarknessFinalCutsceneController>();
    controller->HideAllUnits();
    EXPECT_EQ(evil->GetTransform().LocalPosition(), Vector3(4, -1000, 7)) << "x and z kept";
    controller->ShowAllUnits();
    EXPECT_EQ(evil->GetTransform().LocalPosition(), Vector3(4, -1000, 7)) << "it stays below";
}

// Showing the units again leaves every boss standing still for the ending, the player's and the AI's alike.
TEST_F(ScriptedCutsceneTest, TheThroneEndingShowsItsBossesStoppedAndPausedWhoeverControlsThem) {
    using Corvane::Gameplay::Unit::EntityStatus;
    using Corvane::Gameplay::Unit::StatusUtil;
    using Corvane::Gameplay::Unit::Bosses::BossController;
    namespace Controllers = Corvane::Gameplay::Unit::Controllers;
    TestSupport::RecordingCutsceneServices services;
    TestSupport::BossControllerServicesRecorder controllerServices;
    Controllers::BossController::Setup();
    Controllers::AIBossController::Setup();
    auto* player = TestSupport::MakeTestBoss({.Name = "Player", .Controller = BossController::Player, .SetUp = false}, {});
    auto* ai = TestSupport::MakeTestBoss({.Name = "Rival", .Controller = BossController::AI, .SetUp = false}, {});
    Controllers::BossController::Instance()->AddEntity(*player);
    Controllers::AIBossController::Instance()->AddEntity(*ai);
    Frames(3);
    ASSERT_EQ(Controllers::BossController::PlayerControlledBoss(), player);
    ASSERT_EQ(ai->EntityController(), Controllers::AIBossController::Instance());
    ASSERT_FALSE(StatusUtil::HasStatus(ai->StatusComponent, EntityStatus::Paused));
    Controller<ThroneOfDarknessFinalCutsceneController>()->ShowAllUnits();
    EXPECT_TRUE(StatusUtil::HasStatus(player->StatusComponent, EntityStatus::Paused));
    EXPECT_TRUE(StatusUtil::HasStatus(ai->StatusComponent, EntityStatus::Paused));
    Controllers::AIBossController::Release();
    Controllers::BossController::Release();
}

// The current boss is dressed on the placeholder by the level's services, as this controller's work;
// without a placeholder nothing is asked.
TEST_F(ScriptedCutsceneTest, SpawnBossDressesTheCurrentBossOnThePlaceholder) {
    TestSupport::RecordingCutsceneServices services;
    auto* controller = Controller<Chapter1IntroCutsceneController>();
    controller->OnCue("SpawnBoss", nullptr);
    EXPECT_TRUE(services.calls.empty());
    GameObject* placeholder = GameObject::Create("BossPlaceholder");
    controller->BossPlaceholder = &placeholder->GetTransform();
    controller->OnCue("SpawnBoss", nullptr);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"spawn boss"}));
    EXPECT_EQ(services.spawnedOn, &placeholder->GetTransform());
    EXPECT_EQ(services.spawnHost, controller);
}

TEST_F(ScriptedCutsceneTest, HideBossPutsThePlayersBossOutOfSight) {
    using Corvane::Gameplay::Unit::Controllers::BossController;
    auto* controller = Controller<Chapter2IntroCutsceneController>();
    controller->OnCue("HideBoss", nullptr);  // no boss yet: nothing to move
    BossController::Setup();
    auto* boss = TestSupport::MakeTestBoss(
        {.Controller = Corvane::Gameplay::Unit::Bosses::BossController::Player, .Position = Vector3(3, 0, 4),
         .SetUp = false},
        {});
    BossController::Instance()->AddEntity(*boss);
    Frames(2);
    ASSERT_EQ(BossController::PlayerControlledBoss(), boss);
    controller->OnCue("HideBoss", nullptr);
    EXPECT_EQ(boss->GetTransform()->Position(), Vector3(1000, 1000, 0));
    BossController::Release();
}

TEST_F(ScriptedCutsceneTest, AWalkWithoutItsUnitOrWaypointDoesNothing) {
    TestSupport::RecordingCutsceneServices services;
    auto* chapter = Controller<Chapter1IntroCutsceneController>();
    chapter->WallaceGoToWaypoint();
    auto* waypoint = &GameObject::Create("Waypoint")->GetTransform();
    waypoint->SetPosition(Vector3(4, 0, 2));
    chapter->WallaceWaypoint = waypoint;
    chapter->WallaceGoToWaypoint();
    // A unit without a movement part has nothing to walk with either.
    auto* still = GameObject::Create("Wallace")->AddComponent<Corvane::Gameplay::Unit::Entity>();
    chapter->WallaceUnit = still;
    chapter->WallaceGoToWaypoint();
    EXPECT_EQ(still->GetTransform()->Position(), Vector3(0, 0, 0)) << "nothing moved";
    EXPECT_EQ(waypoint->Position(), Vector3(4, 0, 2));
    EXPECT_TRUE(services.calls.empty()) << "nothing asked of the level";
}

}  // namespace
